/*
 * Range checks, conversions, and thin access to clips, animation states and events. IsCasteable
 * reports failure as false, whereas FromHex throws.
 */
#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/sound/AudioClip.h"

#include <charconv>
#include <concepts>
#include <stdexcept>
#include <utility>

namespace Quarro::F {

using Math::RoundToInt;

// Nothing lies between bounds given in the wrong order. Equal bounds admit just that value here,
// and none in BetweenExclusive.
template <class T>
bool BetweenInclusive(const T& value, const T& min, const T& max)
{
    return value >= min && value <= max;
}

template <class T>
bool BetweenExclusive(const T& value, const T& min, const T& max)
{
    return value > min && value < max;
}

/// Whether the value would survive a conversion to `T`.
template <class T, class Value>
bool IsCasteable(const Value& value)
{
    // Text is parsed, and integers are compared with the range of `T`: 300 does not fit in eight
    // bits, nor -1 in an unsigned type. In the last case the types alone decide, and the value is
    // not looked at.
    if constexpr (std::is_arithmetic_v<T> && std::convertible_to<Value, std::string_view>)
        return Text::Parse<T>(Text::Trim(value)).has_value();
    else if constexpr (std::integral<T> && std::integral<Value>)
        return std::in_range<T>(value);
    else
        return std::constructible_from<T, Value>;
}

// Names the static type: an object passed through a reference to its base gives the name of the
// base.
template <class T>
std::string NameOf(const T&)
{
    return Text::TypeName(typeid(T));
}

/// White space around the digits is allowed. Throws on anything else.
template <std::integral T>
T FromHex(std::string_view text)
{
    text = Text::Trim(text);
    // Parsed without a sign so that every bit pattern fits: "FFFFFFFF" as a 32-bit int gives -1.
    std::make_unsigned_t<T> value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops quietly at the first character it cannot use. Comparing `stop` with the end
    // rejects "12G" and also "0x10", which stops at the x. Empty text already sets the error.
    if (error != std::errc() || stop != text.data() + text.size())
        throw std::invalid_argument("Not a hexadecimal number: " + std::string(text));
    return static_cast<T>(value);
}

inline std::size_t GetAudioClipSizeInBytes(const AudioClip& clip)
{
    return clip.Frames() * sizeof(float);
}

inline float GetTimePerc(const AnimationState& state)
{
    return state.NormalizedTime();
}

inline void SetTimePerc(AnimationState& state, float fraction)
{
    state.SetNormalizedTime(fraction);
}

// std::type_identity_t keeps the parameters out of deduction, so the event alone fixes the types.
// An int can then be passed to an Event<float>.
template <class... Args>
void InvokeEventExceptionSafe(const Event<Args...>& event, std::type_identity_t<Args>... parameters)
{
    event.Raise(parameters...);
}

} // namespace Quarro::F
