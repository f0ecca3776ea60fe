/*
 * Translates between the engine's keys and the numbers and names that SDL, the Linux kernel, XKB
 * and control paths have for the same places on the keyboard. One constant table holds it all, and
 * each lookup walks it from the top, comparing a different column: the key, the path name or the
 * scancode. Nothing here changes at run time, so the lookups can be called in any order. A search
 * that finds no row gives an empty or unknown result, not an error.
 */
#include "engine/platform/Key.h"

#include "engine/base/Text.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <iterator>

namespace Quarro {

namespace {

/// XKB numbers the keys like the kernel, but from 8.
constexpr std::uint32_t XkbCodeOffset = 8;

// One key in all its numberings. The rows fill these fields by position, so a new field order
// means editing every row. `KernelCode` and `Keysym` share a type, as do `Name` and `Label`, so
// the compiler would not notice two of them swapped.
struct KeyRow {
    Key Place;
    // No two rows share a scancode, so the first match in `KeyFromScancode` is the only one.
    SDL_Scancode Scancode;
    // Kept without the XKB offset, which `Describe` adds: Escape is 1 here and 9 there.
    std::uint32_t KernelCode;
    // For a printable character this is its ASCII code, in lower case for letters because no
    // modifier is held. The numpad has symbols of its own: `Digit0` is '0', but `Numpad0` is
    // 0xffb0.
    std::uint32_t Keysym;
    // Names must differ even with case ignored, or `FindKey` would stop at the first of them.
    std::string_view Name;
    std::string_view Label;
};

// The order of the rows is free, since the lookups search and never index by key. The kernel's
// codes cannot be computed from a key's position either: F10 is 68, but F11 is 87.
constexpr KeyRow Rows[] = {
    {Key::A, SDL_SCANCODE_A, 30, 'a', "a", "A"},
    {Key::B, SDL_SCANCODE_B, 48, 'b', "b", "B"},
    {Key::C, SDL_SCANCODE_C, 46, 'c', "c", "C"},
    {Key::D, SDL_SCANCODE_D, 32, 'd', "d", "D"},
    {Key::E, SDL_SCANCODE_E, 18, 'e', "e", "E"},
    {Key::F, SDL_SCANCODE_F, 33, 'f', "f", "F"},
    {Key::G, SDL_SCANCODE_G, 34, 'g', "g", "G"},
    {Key::H, SDL_SCANCODE_H, 35, 'h', "h", "H"},
    {Key::I, SDL_SCANCODE_I, 23, 'i', "i", "I"},
    {Key::J, SDL_SCANCODE_J, 36, 'j', "j", "J"},
    {Key::K, SDL_SCANCODE_K, 37, 'k', "k", "K"},
    {Key::L, SDL_SCANCODE_L, 38, 'l', "l", "L"},
    {Key::M, SDL_SCANCODE_M, 50, 'm', "m", "M"},
    {Key::N, SDL_SCANCODE_N, 49, 'n', "n", "N"},
    {Key::O, SDL_SCANCODE_O, 24, 'o', "o", "O"},
    {Key::P, SDL_SCANCODE_P, 25, 'p', "p", "P"},
    {Key::Q, SDL_SCANCODE_Q, 16, 'q', "q", "Q"},
    {Key::R, SDL_SCANCODE_R, 19, 'r', "r", "R"},
    {Key::S, SDL_SCANCODE_S, 31, 's', "s", "S"},
    {Key::T, SDL_SCANCODE_T, 20, 't', "t", "T"},
    {Key::U, SDL_SCANCODE_U, 22, 'u', "u", "U"},
    {Key::V, SDL_SCANCODE_V, 47, 'v', "v", "V"},
    {Key::W, SDL_SCANCODE_W, 17, 'w', "w", "W"},
    {Key::X, SDL_SCANCODE_X, 45, 'x', "x", "X"},
    {Key::Y, SDL_SCANCODE_Y, 21, 'y', "y", "Y"},
    {Key::Z, SDL_SCANCODE_Z, 44, 'z', "z", "Z"},
    {Key::Digit1, SDL_SCANCODE_1, 2, '1', "1", "1"},
    {Key::Digit2, SDL_SCANCODE_2, 3, '2', "2", "2"},
    {Key::Digit3, SDL_SCANCODE_3, 4, '3', "3", "3"},
    {Key::Digit4, SDL_SCANCODE_4, 5, '4', "4", "4"},
    {Key::Digit5, SDL_SCANCODE_5, 6, '5', "5", "5"},
    {Key::Digit6, SDL_SCANCODE_6, 7, '6', "6", "6"},
    {Key::Digit7, SDL_SCANCODE_7, 8, '7', "7", "7"},
    {Key::Digit8, SDL_SCANCODE_8, 9, '8', "8", "8"},
    {Key::Digit9, SDL_SCANCODE_9, 10, '9', "9", "9"},
    {Key::Digit0, SDL_SCANCODE_0, 11, '0', "0", "0"},
    {Key::F1, SDL_SCANCODE_F1, 59, 0xffbe, "f1", "F1"},
    {Key::F2, SDL_SCANCODE_F2, 60, 0xffbf, "f2", "F2"},
    {Key::F3, SDL_SCANCODE_F3, 61, 0xffc0, "f3", "F3"},
    {Key::F4, SDL_SCANCODE_F4, 62, 0xffc1, "f4", "F4"},
    {Key::F5, SDL_SCANCODE_F5, 63, 0xffc2, "f5", "F5"},
    {Key::F6, SDL_SCANCODE_F6, 64, 0xffc3, "f6", "F6"},
    {Key::F7, SDL_SCANCODE_F7, 65, 0xffc4, "f7", "F7"},
    {Key::F8, SDL_SCANCODE_F8, 66, 0xffc5, "f8", "F8"},
    {Key::F9, SDL_SCANCODE_F9, 67, 0xffc6, "f9", "F9"},
    {Key::F10, SDL_SCANCODE_F10, 68, 0xffc7, "f10", "F10"},
    {Key::F11, SDL_SCANCODE_F11, 87, 0xffc8, "f11", "F11"},
    {Key::F12, SDL_SCANCODE_F12, 88, 0xffc9, "f12", "F12"},
    {Key::Enter, SDL_SCANCODE_RETURN, 28, 0xff0d, "enter", "Enter"},
    {Key::Escape, SDL_SCANCODE_ESCAPE, 1, 0xff1b, "escape", "Escape"},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE, 14, 0xff08, "backspace", "Backspace"},
    {Key::Tab, SDL_SCANCODE_TAB, 15, 0xff09, "tab", "Tab"},
    {Key::Space, SDL_SCANCODE_SPACE, 57, ' ', "space", "Space"},
    {Key::Minus, SDL_SCANCODE_MINUS, 12, '-', "minus", "-"},
    {Key::Equals, SDL_SCANCODE_EQUALS, 13, '=', "equals", "="},
    {Key::LeftBracket, SDL_SCANCODE_LEFTBRACKET, 26, '[', "leftBracket", "["},
    {Key::RightBracket, SDL_SCANCODE_RIGHTBRACKET, 27, ']', "rightBracket", "]"},
    {Key::Backslash, SDL_SCANCODE_BACKSLASH, 43, '\\', "backslash", "\\"},
    {Key::Semicolon, SDL_SCANCODE_SEMICOLON, 39, ';', "semicolon", ";"},
    {Key::Quote, SDL_SCANCODE_APOSTROPHE, 40, '\'', "quote", "'"},
    {Key::Backquote, SDL_SCANCODE_GRAVE, 41, '`', "backquote", "`"},
    {Key::Comma, SDL_SCANCODE_COMMA, 51, ',', "comma", ","},
    {Key::Period, SDL_SCANCODE_PERIOD, 52, '.', "period", "."},
    {Key::Slash, SDL_SCANCODE_SLASH, 53, '/', "slash", "/"},
    {Key::CapsLock, SDL_SCANCODE_CAPSLOCK, 58, 0xffe5, "capsLock", "Caps Lock"},
    {Key::Insert, SDL_SCANCODE_INSERT, 110, 0xff63, "insert", "Insert"},
    {Key::Delete, SDL_SCANCODE_DELETE, 111, 0xffff, "delete", "Delete"},
    {Key::Home, SDL_SCANCODE_HOME, 102, 0xff50, "home", "Home"},
    {Key::End, SDL_SCANCODE_END, 107, 0xff57, "end", "End"},
    {Key::PageUp, SDL_SCANCODE_PAGEUP, 104, 0xff55, "pageUp", "Page Up"},
    {Key::PageDown, SDL_SCANCODE_PAGEDOWN, 109, 0xff56, "pageDown", "Page Down"},
    {Key::LeftArrow, SDL_SCANCODE_LEFT, 105, 0xff51, "leftArrow", "Left Arrow"},
    {Key::UpArrow, SDL_SCANCODE_UP, 103, 0xff52, "upArrow", "Up Arrow"},
    {Key::RightArrow, SDL_SCANCODE_RIGHT, 106, 0xff53, "rightArrow", "Right Arrow"},
    {Key::DownArrow, SDL_SCANCODE_DOWN, 108, 0xff54, "downArrow", "Down Arrow"},
    {Key::LeftShift, SDL_SCANCODE_LSHIFT, 42, 0xffe1, "leftShift", "Left Shift"},
    {Key::RightShift, SDL_SCANCODE_RSHIFT, 54, 0xffe2, "rightShift", "Right Shift"},
    {Key::LeftCtrl, SDL_SCANCODE_LCTRL, 29, 0xffe3, "leftCtrl", "Left Ctrl"},
    {Key::RightCtrl, SDL_SCANCODE_RCTRL, 97, 0xffe4, "rightCtrl", "Right Ctrl"},
    {Key::LeftAlt, SDL_SCANCODE_LALT, 56, 0xffe9, "leftAlt", "Left Alt"},
    {Key::RightAlt, SDL_SCANCODE_RALT, 100, 0xffea, "rightAlt", "Right Alt"},
    {Key::LeftMeta, SDL_SCANCODE_LGUI, 125, 0xffeb, "leftMeta", "Left Meta"},
    {Key::RightMeta, SDL_SCANCODE_RGUI, 126, 0xffec, "rightMeta", "Right Meta"},
    {Key::Numpad0, SDL_SCANCODE_KP_0, 82, 0xffb0, "numpad0", "Numpad 0"},
    {Key::Numpad1, SDL_SCANCODE_KP_1, 79, 0xffb1, "numpad1", "Numpad 1"},
    {Key::Numpad2, SDL_SCANCODE_KP_2, 80, 0xffb2, "numpad2", "Numpad 2"},
    {Key::Numpad3, SDL_SCANCODE_KP_3, 81, 0xffb3, "numpad3", "Numpad 3"},
    {Key::Numpad4, SDL_SCANCODE_KP_4, 75, 0xffb4, "numpad4", "Numpad 4"},
    {Key::Numpad5, SDL_SCANCODE_KP_5, 76, 0xffb5, "numpad5", "Numpad 5"},
    {Key::Numpad6, SDL_SCANCODE_KP_6, 77, 0xffb6, "numpad6", "Numpad 6"},
    {Key::Numpad7, SDL_SCANCODE_KP_7, 71, 0xffb7, "numpad7", "Numpad 7"},
    {Key::Numpad8, SDL_SCANCODE_KP_8, 72, 0xffb8, "numpad8", "Numpad 8"},
    {Key::Numpad9, SDL_SCANCODE_KP_9, 73, 0xffb9, "numpad9", "Numpad 9"},
    {Key::NumpadEnter, SDL_SCANCODE_KP_ENTER, 96, 0xff8d, "numpadEnter", "Numpad Enter"},
    {Key::NumpadPlus, SDL_SCANCODE_KP_PLUS, 78, 0xffab, "numpadPlus", "Numpad +"},
    {Key::NumpadMinus, SDL_SCANCODE_KP_MINUS, 74, 0xffad, "numpadMinus", "Numpad -"},
    {Key::NumpadMultiply, SDL_SCANCODE_KP_MULTIPLY, 55, 0xffaa, "numpadMultiply", "Numpad *"},
    {Key::NumpadDivide, SDL_SCANCODE_KP_DIVIDE, 98, 0xffaf, "numpadDivide", "Numpad /"},
    {Key::NumpadPeriod, SDL_SCANCODE_KP_PERIOD, 83, 0xffae, "numpadPeriod", "Numpad ."},
};
// `KeyCount` is 100 and includes `Unknown`, which leaves 99 rows. A key added to the enum without
// a row stops the build here. Only the number is compared, so a key listed twice could hide one
// left out.
static_assert(std::size(Rows) == KeyCount - 1, "Every key but Unknown has a row");

} // namespace

// The views in the result point at string literals, so they stay valid for as long as the program
// runs.
KeyInfo Describe(Key key)
{
    const auto* row = std::ranges::find(Rows, key, &KeyRow::Place);
    // `Unknown` and `Count` have no row: the caller gets empty names and zero for both codes.
    if (row == std::end(Rows))
        return {};
    // For W, kernel code 17 becomes XKB code 25, and the keysym is 'w'.
    return {.Name = row->Name, .Label = row->Label, .XkbCode = row->KernelCode + XkbCodeOffset, .Keysym = row->Keysym};
}

// Compares with `Name` and not with `Label`: "LEFTSHIFT" finds the left Shift, but "Left Shift"
// with its space finds nothing.
std::optional<Key> FindKey(std::string_view name)
{
    for (const KeyRow& row : Rows) {
        if (Text::EqualIgnoringCase(row.Name, name))
            return row.Place;
    }
    return std::nullopt;
}

// Answers for the place and not for the letter typed there: the key that types A on a French
// layout has the scancode of Q, and gives `Key::Q`.
Key KeyFromScancode(int scancode)
{
    // Comparing as plain integers lets a number that SDL's enum does not have go through the
    // search and simply match no row.
    const auto* row = std::ranges::find(Rows, scancode, [](const KeyRow& each) { return int{each.Scancode}; });
    return row == std::end(Rows) ? Key::Unknown : row->Place;
}

} // namespace Quarro
