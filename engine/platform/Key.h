#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quarro {

// clang-format off
/// A place on the keyboard, named after what a US layout prints there: W is the same key in every layout.
enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2, Digit3, Digit4,
    Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Enter,
    Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote,
    Backquote, Comma, Period, Slash, CapsLock, Insert, Delete, Home, End, PageUp, PageDown, LeftArrow, UpArrow,
    RightArrow, DownArrow, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, NumpadEnter,
    NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadPeriod,
    Count
};
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct KeyInfo {
    /// The name in a control path: "leftShift".
    std::string_view Name;
    /// The name shown to a player: "Left Shift".
    std::string_view Label;
    /// The XKB code of the place, and the symbol that a US layout gives it without modifiers.
    std::uint32_t XkbCode = 0;
    std::uint32_t Keysym = 0;
};

KeyInfo Describe(Key key);

/// The key of that path name, ignoring ASCII case.
std::optional<Key> FindKey(std::string_view name);

/// The key that the window system reports under this USB usage code.
Key KeyFromScancode(int scancode);

} // namespace Quarro
