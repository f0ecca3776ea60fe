#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/platform/Window.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <memory>

namespace Quarro {

class DeviceInput;
class MainCamera;
class MainControls;

namespace Network {
class NetworkClient;
}

/// The root of the game: it brings up what must exist before loading starts, opens the menu when loading has finished,
/// and is where the areas of the game find each other. Main thread only.
///
/// Whatever the root owns is reached through it, and throws while there is no root. The rest works without one.
class Game final : public Component, public Service<Game> {
public:
    /// The physics step, in seconds.
    static constexpr float DefaultFixedTimestep = 0.03f;

    /// Raised in the frame in which the window's size has changed.
    static inline Event<> OnScreenResize;
    /// Raised when the connection is lost: everything that the server made has to go.
    static inline Event<> OnReset;

    Game();
    ~Game() override;

    static Game& Instance() { return Get(); }

    static MainControls& Controls();
    static DeviceInput& Input();
    static Quarro::MainCamera& MainCamera();
    static Quarro::Network::NetworkClient& Network();

    /// This version's block of the web configuration; null until the loader has read it.
    static const Json& MainInfo();
    static void SetMainInfo(Json block);

    /// The parent of the streamed map objects.
    static SceneObject& MapTransform();

    /// The root's share of entering a game: the greeting and the HUD.
    static void StartGame();
    static void Reset() { OnReset.Raise(); }
    /// Ends the run after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Tells the player, in chat, of data that is missing.
    template <class... Args>
    static void SendWarning(fmt::format_string<Args...> format, Args&&... args)
    {
        ShowWarning(fmt::format(format, std::forward<Args>(args)...));
    }

    /// While the cursor shows, the gameplay actions are off.
    static void ChangeCursorVisible(bool visible, CursorLock lockMode);

    /// When off, `SendWarning` writes to the log instead.
    bool SendWarningsInChat = true;

    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct State;

    static void ShowWarning(const std::string& text);

    void RegisterChatCommands();
    void FinishLoading();

    std::unique_ptr<State> m_State;
};

} // namespace Quarro
