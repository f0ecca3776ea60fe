#pragma once

#include "client/core/LaunchOptions.h"

#include <memory>

namespace Quarro {

class HtmlView;

/// One run of the client: the engine's services, and on them the scene that loads and plays the game.
/// At most one lives in a process at a time.
class Application {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, when the game cannot start.
    explicit Application(LaunchOptions options);
    /// With another view in place of the browser.
    Application(LaunchOptions options, std::unique_ptr<HtmlView> page);
    ~Application();

    /// Runs one frame. Throws like the constructor when the game cannot go on.
    void Tick(float realSeconds);

    /// False once the player has asked to leave.
    bool IsRunning() const;
    /// How long a frame ought to last.
    float FrameSeconds() const;

private:
    struct Engine;

    std::unique_ptr<Engine> m_Engine;
};

} // namespace Quarro
