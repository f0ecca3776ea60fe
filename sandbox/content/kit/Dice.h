#pragma once

#include <cstdint>
#include <iterator>

namespace Quarro::Sandbox {

/// Variety for generated content: a seed gives the same numbers on every machine and with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_State(seed) {}

    /// In [low, high).
    float Range(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) / 16777216.0f; }

    /// In [0, count).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    template <typename Choices>
    auto Pick(const Choices& choices)
    {
        return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
    }

private:
    /// SplitMix64.
    std::uint64_t Next()
    {
        std::uint64_t value = m_State += 0x9E3779B97F4A7C15ull;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }

    std::uint64_t m_State;
};

} // namespace Quarro::Sandbox
