#pragma once

#include <cstdint>
#include <vector>

namespace Quarro::Transport {

/// Remembers which reliable numbers have arrived, in a ring of bits that trails the newest one.
class DuplicateFilter {
public:
    enum class Verdict { New, Seen, TooFarAhead };

    explicit DuplicateFilter(std::uint32_t firstNumber);

    Verdict Judge(std::uint32_t number) const;
    /// Records a number that was judged new.
    void Mark(std::uint32_t number);

private:
    /// Both are far beyond any sender's window. The ring's length divides the counter's range.
    static constexpr std::uint32_t RingLength = 1U << 20;
    static constexpr std::uint32_t LongestJump = 1U << 15;

    std::vector<bool> m_Seen;
    /// One past the newest number.
    std::uint32_t m_Head;
};

} // namespace Quarro::Transport
