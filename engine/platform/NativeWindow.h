#pragma once

#include "engine/platform/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Quarro {

class DeviceReader;

/// The part of `Window` that talks to the window system. Private to this folder.
class NativeWindow {
public:
    explicit NativeWindow(const WindowOptions& options);
    ~NativeWindow();

    /// Appends what the devices have reported since the last call.
    void ReadEvents(std::vector<DeviceEvent>& events);
    void Present();
    void SetVSync(bool enabled);
    void KeepScreenAwake();
    void SetCursor(CursorLock lock, bool visible);

    ResizeEvent PictureSize() const;
    std::optional<float> Dpi() const;
    std::string KeyboardLayoutName() const;

private:
    struct VideoSystem {
        explicit VideoSystem(WindowMode mode);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    std::unique_ptr<DeviceReader> m_Devices;
};

} // namespace Quarro
