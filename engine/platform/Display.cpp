/*
 * Asks SDL for the desktop mode of display 0; failure or an empty size gives nothing.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

namespace Quarro::Display {

std::optional<Vec2i> Size()
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return std::nullopt;
    return Vec2i(mode.w, mode.h);
}

} // namespace Quarro::Display
