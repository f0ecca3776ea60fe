#include "transport/link/DuplicateFilter.h"

#include "transport/link/Serial.h"

namespace Quarro::Transport {

DuplicateFilter::DuplicateFilter(std::uint32_t firstNumber) : m_Seen(RingLength, true), m_Head(firstNumber) {}

DuplicateFilter::Verdict DuplicateFilter::Judge(std::uint32_t number) const
{
    if (!Serial::IsBefore(number, m_Head))
        return Serial::Distance(m_Head, number) < LongestJump ? Verdict::New : Verdict::TooFarAhead;

    const bool isBeyondMemory = Serial::Distance(number, m_Head) > RingLength;
    return isBeyondMemory || m_Seen[number % RingLength] ? Verdict::Seen : Verdict::New;
}

void DuplicateFilter::Mark(std::uint32_t number)
{
    for (; !Serial::IsBefore(number, m_Head); m_Head = Serial::Next(m_Head))
        m_Seen[m_Head % RingLength] = false;
    m_Seen[number % RingLength] = true;
}

} // namespace Quarro::Transport
