#pragma once

#include <cstdint>

/// Arithmetic on the wire's 24-bit counters, which wrap.
namespace Quarro::Transport::Serial {

inline constexpr std::uint32_t Range = 1U << 24;

constexpr std::uint32_t Wrap(std::uint64_t count)
{
    return static_cast<std::uint32_t>(count % Range);
}

constexpr std::uint32_t Next(std::uint32_t number)
{
    return Wrap(number + 1);
}

/// How many steps forward lead from one number to the other.
constexpr std::uint32_t Distance(std::uint32_t from, std::uint32_t to)
{
    return Wrap(to - from);
}

constexpr bool IsBefore(std::uint32_t number, std::uint32_t other)
{
    return Distance(other, number) >= Range / 2;
}

} // namespace Quarro::Transport::Serial
