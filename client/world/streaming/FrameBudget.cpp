/*
 * Adds up the time spent in the current frame and holds it against the allowance.
 */
#include "client/world/streaming/FrameBudget.h"

#include "engine/async/Time.h"

#include <utility>

namespace Quarro {

bool FrameBudget::HasTimeLeft() const
{
    return m_IsLifted || m_Frame != Time::Frame() || m_Spent < Allowance;
}

void FrameBudget::Charge(Clock::duration time)
{
    // The first charge in a new frame discards the old sum.
    if (std::exchange(m_Frame, Time::Frame()) != Time::Frame())
        m_Spent = {};
    m_Spent += time;
}

} // namespace Quarro
