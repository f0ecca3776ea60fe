/*
 * Owns SDL's video system, the window and its OpenGL ES context, and wraps the calls that `Window`
 * makes on them. Construction goes in that order, because each step needs the one before it, and a
 * failure at any step throws with a message for the player. Only a desktop window also gets a
 * `DeviceReader`, so `ReadEvents` may be called in that mode alone.
 */
#include "engine/platform/NativeWindow.h"

#include "engine/platform/DeviceReader.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Quarro {

namespace {

constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 180;

/// With no display SDL falls back on drivers that show nothing, and the player would wait for a window in vain.
bool ShowsNothing(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

[[noreturn]] void FailWithoutGraphics()
{
    throw std::runtime_error(
        fmt::format("The game needs OpenGL ES 3, which could not be started ({}).", SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowOptions& options)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                         options.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        FailWithoutGraphics();
    return window;
}

} // namespace

NativeWindow::VideoSystem::VideoSystem(WindowMode mode)
{
    // Hints come before `SDL_Init`, which reads several of them. Without the first, SDL would
    // catch SIGINT and SIGTERM itself; without the touch hint, each touch would also arrive as a
    // mouse event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The override priority beats an SDL_VIDEODRIVER variable in the environment, while the plain
    // hint below gives way to it.
    if (mode == WindowMode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // Wayland's library complains aloud when tried in vain.

    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // `started` is tested first because the driver's name is null when SDL has not started, and a
    // `string_view` cannot be made from null.
    if (mode == WindowMode::Desktop && (!started || ShowsNothing(SDL_GetCurrentVideoDriver()))) {
        // The destructor does not run for a constructor that throws, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on: use --headless to run without one.");
    }
    if (!started)
        FailWithoutGraphics();
}

NativeWindow::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

// Members are destroyed in reverse: devices, context and window all go before `SDL_Quit`. When the
// context fails, the throw below still releases the window and the video system.
NativeWindow::NativeWindow(const WindowOptions& options)
    : m_Video(options.Mode),
      m_Window(OpenWindow(options), SDL_DestroyWindow),
      m_Context(SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext)
{
    if (!m_Context)
        FailWithoutGraphics();

    if (options.Mode == WindowMode::Desktop) {
        SDL_SetWindowMinimumSize(m_Window.get(), SmallestWidth, SmallestHeight);
        m_Devices = std::make_unique<DeviceReader>(*m_Window);
    }
}

NativeWindow::~NativeWindow() = default;

void NativeWindow::ReadEvents(std::vector<DeviceEvent>& events)
{
    m_Devices->Read(events);
}

void NativeWindow::Present()
{
    SDL_GL_SwapWindow(m_Window.get());
}

void NativeWindow::SetVSync(bool enabled)
{
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void NativeWindow::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

void NativeWindow::SetCursor(CursorLock lock, bool visible)
{
    // `None` turns off both relative mode and the grab, so a change of lock leaves nothing of the
    // last one behind.
    SDL_SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(m_Window.get(), lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

ResizeEvent NativeWindow::PictureSize() const
{
    ResizeEvent size;
    // With high DPI allowed, this can be larger than the window's own size.
    SDL_GL_GetDrawableSize(m_Window.get(), &size.Width, &size.Height);
    return size;
}

std::optional<float> NativeWindow::Dpi() const
{
    float dpi = 0.0f;
    // Takes the horizontal value. The negated comparison also turns away NaN.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window.get()), nullptr, &dpi, nullptr) != 0 || !(dpi > 0.0f))
        return std::nullopt;
    return dpi;
}

std::string NativeWindow::KeyboardLayoutName() const
{
    // SDL does not name the layout, but it tells what each key types.
    const SDL_Keycode firstLetter = SDL_GetKeyFromScancode(SDL_SCANCODE_Q);
    // The key at Q types й on a Russian layout and A on a French one. A German layout keeps Q but
    // has Z at the place of Y.
    if (firstLetter == U'й')
        return "Russian";
    if (firstLetter == SDLK_a)
        return "French";
    if (SDL_GetKeyFromScancode(SDL_SCANCODE_Y) == SDLK_z)
        return "German";
    return "US";
}

} // namespace Quarro
