#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/platform/DeviceEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarro {

class NativeWindow;

enum class WindowMode : std::uint8_t {
    /// A window on the player's display, with an OpenGL ES 3 context.
    Desktop,
    /// An OpenGL ES 3 context that needs no display. The only events are injected ones.
    Offscreen,
    /// As `Offscreen`, but nothing can be drawn.
    NoGraphics,
};

struct WindowOptions {
    WindowMode Mode = WindowMode::NoGraphics;
    std::string Title{};
    int Width = 1280;
    int Height = 720;
    /// The left mouse button is one finger on a touch screen, and the cursor is never taken from the player.
    bool MouseIsFinger = false;
};

enum class CursorLock : std::uint8_t {
    None,
    /// The cursor stays put and only the mouse's movement is reported.
    Locked,
    /// The cursor cannot leave the window.
    Confined,
};

/// The game's one window, its drawing context and the devices that report to it. Main thread only.
class Window : public Service<Window> {
public:
    /// Makes the context current. Throws `std::runtime_error` with a sentence for the player when there is no display
    /// or no OpenGL ES 3.
    explicit Window(WindowOptions options = {});
    ~Window();

    /// Raised by `PollEvents`, in the order things happened, with the window's own state already up to date.
    Event<const DeviceEvent&> OnEvent;

    /// Delivers everything that happened since the last call. Call it once before each frame.
    void PollEvents();
    /// Queues an event for the next `PollEvents`, as if a device had sent it.
    void Inject(const DeviceEvent& event);

    /// Shows what has been drawn.
    void Present();
    void SetVSync(bool enabled);
    void KeepScreenAwake();

    WindowMode Mode() const { return m_Options.Mode; }
    bool HasGraphics() const { return m_Native != nullptr; }
    /// The size of the picture in pixels.
    int Width() const { return m_Options.Width; }
    int Height() const { return m_Options.Height; }
    Vec2 Size() const;
    float Dpi() const;
    bool HasFocus() const { return m_HasFocus; }
    /// The layout's language and kind as far as the letter keys tell it: "US", "Russian", "French"...
    std::string KeyboardLayoutName() const;

    CursorLock GetCursorLock() const { return m_CursorLock; }
    void SetCursorLock(CursorLock lock);
    bool IsCursorVisible() const { return m_CursorVisible; }
    void SetCursorVisible(bool visible);

private:
    std::optional<DeviceEvent> AsFinger(const DeviceEvent& event);
    void Deliver(const DeviceEvent& event);
    void ApplyCursor();

    WindowOptions m_Options;
    std::unique_ptr<NativeWindow> m_Native;
    std::vector<DeviceEvent> m_Pending;
    CursorLock m_CursorLock = CursorLock::None;
    bool m_CursorVisible = true;
    bool m_HasFocus = true;
    bool m_FingerDown = false;
};

} // namespace Quarro
