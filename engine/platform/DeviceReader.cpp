/*
 * Drains SDL's event queue and appends what it finds to the caller's list as `DeviceEvent`s, in
 * SDL's order. Keys, text, layout changes and quitting are handled in the loop itself; window,
 * pointer and gamepad events go to readers of their own. Typed text is written back into the press
 * at the end of the list, so the list is input as well as output. Between events the reader keeps
 * the last mouse position, which wheel events borrow, and the open gamepads, without which SDL
 * reports none of their buttons or sticks.
 */
#include "engine/platform/DeviceReader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <optional>

namespace Quarro {

namespace {

// `Character` stays 0 here, which is how `AddTypedText` recognises a press that still waits for
// its text.
KeyEvent ToKeyEvent(const SDL_KeyboardEvent& event)
{
    // The Shift, Ctrl and Meta masks cover the left and the right key, so either one counts.
    const auto holds = [&](int modifier) { return (event.keysym.mod & modifier) != 0; };
    // The right Alt key is left out: many layouts type characters with it.
    return {
        .Code = KeyFromScancode(event.keysym.scancode),
        .Pressed = event.state == SDL_PRESSED,
        .Repeat = event.repeat != 0,
        .Modifiers = {
            .Shift = holds(KMOD_SHIFT), .Ctrl = holds(KMOD_CTRL), .Alt = holds(KMOD_LALT), .Meta = holds(KMOD_GUI)}};
}

/// SDL reports typed text right after the press that produced it.
void AddTypedText(std::string_view text, std::vector<DeviceEvent>& events)
{
    // Only the first character can ride on the waiting press. For the text "ab" after a key press,
    // that press takes 'a', and 'b' finds it taken and gets a press and release of its own.
    for (const char32_t character : Text::DecodeUtf8(text)) {
        auto* press = events.empty() ? nullptr : std::get_if<KeyEvent>(&events.back());
        if (press && press->Pressed && press->Character == 0) {
            press->Character = character;
            continue;
        }
        events.emplace_back(KeyEvent{.Pressed = true, .Character = character});
        events.emplace_back(KeyEvent{.Pressed = false});
    }
}

// Buttons other than these three give nothing, and the caller then sends no event.
std::optional<MouseButton> ToMouseButton(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

TouchPhase ToTouchPhase(Uint32 type)
{
    if (type == SDL_FINGERDOWN)
        return TouchPhase::Start;
    return type == SDL_FINGERUP ? TouchPhase::End : TouchPhase::Move;
}

// Buttons without a `GamepadControl`, such as the guide button, give nothing and are dropped.
std::optional<GamepadControl> ToGamepadButton(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadControl::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadControl::East;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadControl::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadControl::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadControl::Select;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadControl::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadControl::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadControl::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadControl::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadControl::DpadRight;
    default:
        return std::nullopt;
    }
}

std::optional<GamepadEvent> ToGamepadAxis(const SDL_ControllerAxisEvent& event)
{
    // SDL's axis values run from -32768 to 32767, so the lowest would come out just below -1
    // without the limit. Triggers start at 0 and so stay between 0 and 1.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return GamepadEvent{GamepadControl::LeftStickX, value};
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL counts downwards as positive, while `GamepadEvent` wants up: a stick pushed fully up
        // reads -1 and is sent as 1.
        return GamepadEvent{GamepadControl::LeftStickY, -value};
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return GamepadEvent{GamepadControl::RightStickX, value};
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return GamepadEvent{GamepadControl::RightStickY, -value};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return GamepadEvent{GamepadControl::LeftTrigger, value};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return GamepadEvent{GamepadControl::RightTrigger, value};
    default:
        return std::nullopt;
    }
}

} // namespace

DeviceReader::DeviceReader(SDL_Window& window) : m_Window(window)
{
    // A failure costs only the gamepads; the other devices go on working. Pads that are already
    // plugged in are announced as added once this has run, so `ReadGamepad` opens them like later
    // ones.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads cannot be used: {}", SDL_GetError());
    // SDL sends `SDL_TEXTINPUT` only while text input is on, and without it no press would get its
    // character.
    SDL_StartTextInput();
}

void DeviceReader::Read(std::vector<DeviceEvent>& events)
{
    SDL_Event event;
    // Events are added behind whatever the list already holds; nothing is cleared here.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            events.emplace_back(ToKeyEvent(event.key));
            break;
        case SDL_TEXTINPUT:
            AddTypedText(event.text.text, events);
            break;
        case SDL_KEYMAPCHANGED:
            events.emplace_back(KeyboardLayoutEvent{});
            break;
        case SDL_WINDOWEVENT:
            ReadWindow(event.window, events);
            break;
        case SDL_QUIT:
            events.emplace_back(CloseEvent{});
            break;
        default:
            // Both get the event, but they look for different types, so at most one of them adds
            // anything.
            ReadPointer(event, events);
            ReadGamepad(event, events);
        }
    }
}

void DeviceReader::ReadPointer(const SDL_Event& event, std::vector<DeviceEvent>& events)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Kept for the wheel, whose events are placed where the mouse last moved to.
        m_MousePosition = ToPixels(event.motion.x, event.motion.y);
        events.emplace_back(MouseMoveEvent{m_MousePosition, ToPixels(event.motion.xrel, event.motion.yrel)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<MouseButton> button = ToMouseButton(event.button.button)) {
            const bool pressed = event.button.state == SDL_PRESSED;
            events.emplace_back(MouseButtonEvent{*button, pressed, ToPixels(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a notch that smooth wheels and trackpads
        // report.
        events.emplace_back(MouseWheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, m_MousePosition});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Only touches on a screen count; a trackpad's fingers have no place in the picture. SDL
        // gives finger positions as shares of the window, so (0.5, 0.25) in a picture of 1920 by
        // 1080 becomes (960, 270).
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * PictureSize();
            events.emplace_back(
                TouchEvent{ToTouchPhase(event.type), static_cast<int>(event.tfinger.fingerId), position});
        }
        break;
    default:
        break;
    }
}

void DeviceReader::ReadGamepad(const SDL_Event& event, std::vector<DeviceEvent>& events)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, which shifts as pads come and go, but in every later
        // event it is the instance id. The map is therefore keyed by the instance id, or removal
        // would not find the pad. A pad that fails to open is not stored.
        if (Gamepad gamepad{SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose})
            m_Gamepads.insert_or_assign(SDL_JoystickGetDeviceInstanceID(event.cdevice.which), std::move(gamepad));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // SDL has already reported every control of the unplugged pad as back at rest.
        m_Gamepads.erase(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<GamepadControl> button = ToGamepadButton(event.cbutton.button))
            events.emplace_back(GamepadEvent{*button, event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f});
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const std::optional<GamepadEvent> axis = ToGamepadAxis(event.caxis))
            events.emplace_back(*axis);
        break;
    default:
        break;
    }
}

void DeviceReader::ReadWindow(const SDL_WindowEvent& event, std::vector<DeviceEvent>& events) const
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        events.emplace_back(FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});

    // SDL sends this for every change of size, whether the player or the program made it. The size
    // in the event is in window units, so the picture is measured instead.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Vec2 size = PictureSize();
        events.emplace_back(ResizeEvent{static_cast<int>(size.x), static_cast<int>(size.y)});
    }
}

Vec2 DeviceReader::PictureSize() const
{
    int width = 0;
    int height = 0;
    // On a high-density display this is larger than the window's own size, which is not in pixels.
    SDL_GL_GetDrawableSize(&m_Window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 DeviceReader::ToPixels(int x, int y) const
{
    int width = 0;
    SDL_GetWindowSize(&m_Window, &width, nullptr);
    // A window 960 units wide with a picture of 1920 pixels gives 2, so (100, 50) becomes (200,
    // 100). The width's ratio serves both axes, and the lower limit of 1 avoids a division by
    // zero.
    const float density = PictureSize().x / static_cast<float>(std::max(width, 1));
    return Vec2(static_cast<float>(x), static_cast<float>(y)) * density;
}

} // namespace Quarro
