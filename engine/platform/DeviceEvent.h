#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Key.h"

#include <cstdint>
#include <variant>

// What the keyboard, the mouse, a gamepad, a touch screen and the window report. Positions and movements are in
// pixels of the picture, from its top left corner, y downwards.

namespace Quarro {

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Meta = false;
};

/// A key going down, repeating or coming up. Typed text arrives this way too: each character rides on the press that
/// produced it, or on a press and release of `Key::Unknown` when an input method composed it.
struct KeyEvent {
    Key Code = Key::Unknown;
    bool Pressed = false;
    bool Repeat = false;
    /// What the press types in the player's layout, or 0.
    char32_t Character = 0;
    KeyModifiers Modifiers{};
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

struct MouseButtonEvent {
    MouseButton Button = MouseButton::Left;
    bool Pressed = false;
    Vec2 Position{};
};

/// While the cursor is locked only `Delta` means anything.
struct MouseMoveEvent {
    Vec2 Position{};
    Vec2 Delta{};
};

struct MouseWheelEvent {
    /// Positive to the right and away from the player.
    Vec2 Notches{};
    Vec2 Position{};
};

enum class TouchPhase : std::uint8_t { Start, Move, End };

struct TouchEvent {
    TouchPhase Phase = TouchPhase::Start;
    /// The same from the start of a touch to its end.
    int Finger = 0;
    Vec2 Position{};
};

enum class GamepadControl : std::uint8_t {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    South,
    East,
    West,
    North,
    Select,
    Start,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// All gamepads act as one. Sticks run from -1 to 1 (right and up are positive), everything else from 0 to 1.
struct GamepadEvent {
    GamepadControl Control = GamepadControl::South;
    float Value = 0.0f;
};

struct FocusEvent {
    bool Focused = false;
};

struct ResizeEvent {
    int Width = 0;
    int Height = 0;
};

/// The player switched to another keyboard layout.
struct KeyboardLayoutEvent {};

/// The player closed the window.
struct CloseEvent {};

using DeviceEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, TouchEvent, GamepadEvent,
                                 FocusEvent, ResizeEvent, KeyboardLayoutEvent, CloseEvent>;

} // namespace Quarro
