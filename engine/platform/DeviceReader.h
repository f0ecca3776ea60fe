#pragma once

#include "engine/platform/DeviceEvent.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Quarro {

/// Turns SDL's events into the engine's, and opens gamepads as they are plugged in. Private to this folder.
class DeviceReader {
public:
    explicit DeviceReader(SDL_Window& window);

    void Read(std::vector<DeviceEvent>& events);

private:
    using Gamepad = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    void ReadPointer(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void ReadGamepad(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void ReadWindow(const SDL_WindowEvent& event, std::vector<DeviceEvent>& events) const;
    Vec2 PictureSize() const;
    /// From the window system's units, which are larger than pixels on a dense display.
    Vec2 ToPixels(int x, int y) const;

    SDL_Window& m_Window;
    std::map<SDL_JoystickID, Gamepad> m_Gamepads;
    Vec2 m_MousePosition{};
};

} // namespace Quarro
