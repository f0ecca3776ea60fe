#pragma once

#include "engine/platform/DeviceEvent.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quarro {

/// Every number that the devices report has a channel: the keys first, then the mouse, then the gamepad.
namespace InputChannel {

inline constexpr std::size_t FirstMouseButton = KeyCount;
inline constexpr std::size_t MouseDeltaX = FirstMouseButton + static_cast<std::size_t>(MouseButton::Count);
inline constexpr std::size_t MouseDeltaY = MouseDeltaX + 1;
inline constexpr std::size_t ScrollX = MouseDeltaX + 2;
inline constexpr std::size_t ScrollY = MouseDeltaX + 3;
inline constexpr std::size_t FirstGamepad = MouseDeltaX + 4;
inline constexpr std::size_t Count = FirstGamepad + static_cast<std::size_t>(GamepadControl::Count);

constexpr std::size_t Of(Key key)
{
    return static_cast<std::size_t>(key);
}

constexpr std::size_t Of(MouseButton button)
{
    return FirstMouseButton + static_cast<std::size_t>(button);
}

constexpr std::size_t Of(GamepadControl control)
{
    return FirstGamepad + static_cast<std::size_t>(control);
}

/// A movement adds up during a frame and is zero again in the next; every other channel holds its value.
constexpr bool IsMovement(std::size_t channel)
{
    return channel >= MouseDeltaX && channel < FirstGamepad;
}

/// A key or a button, which is either up or down; a stick or a trigger gives any value in its range.
constexpr bool IsButton(std::size_t channel)
{
    const bool isTravel = channel >= Of(GamepadControl::LeftStickX) && channel <= Of(GamepadControl::RightTrigger);
    return !IsMovement(channel) && !isTravel;
}

} // namespace InputChannel

/// Something a player can press or move, found by a path such as "<Keyboard>/space" or "<Gamepad>/leftStick/up".
struct Control {
    enum class Shape : std::uint8_t {
        /// The channel as it is.
        Scalar,
        /// One direction of the channel, as a value from 0 up.
        PositiveHalf,
        NegativeHalf,
        /// The channel as x and the next one as y.
        Pair,
    };

    /// Nothing for a path that names no control. ASCII case is ignored.
    static std::optional<Control> Find(std::string_view path);
    static Control Of(Key key);
    static Control Of(MouseButton button);

    /// "<Keyboard>", "<Mouse>" or "<Gamepad>".
    std::string_view Device() const;
    /// What a player calls it: "Space", "LMB", "Left Stick Up".
    std::string Label() const;

    bool operator==(const Control&) const = default;

    std::size_t Channel = 0;
    Shape Form = Shape::Scalar;
};

} // namespace Quarro
