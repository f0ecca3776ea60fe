/*
 * Real and scaled time advance once a frame, step time follows scaled time by one fixed length per
 * successful `BeginStep`, and `Time` reads the step's values while a step is under way.
 */
#include "engine/async/Time.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace Quarro {

void Clock::BeginFrame(float realSeconds)
{
    m_UnscaledDelta = std::max(0.0f, realSeconds);
    m_UnscaledNow += m_UnscaledDelta;
    // The cap comes before the scale: a frame of 1 s at scale 2 adds 0.667 s here, but the full 1
    // s to real time.
    m_Delta = std::min(m_UnscaledDelta, MaxFrameSeconds) * m_Scale;
    m_Now += m_Delta;
    ++m_Frame;
}

bool Clock::BeginStep()
{
    // Three frames of 0.01 s make a step of 0.03 s, whichever way the floats were rounded.
    constexpr double ToleranceSeconds = 1e-6;
    m_IsInStep = m_StepNow + m_FixedDelta <= m_Now + ToleranceSeconds;
    if (m_IsInStep) {
        m_StepDelta = m_FixedDelta;
        m_StepNow += m_StepDelta;
        ++m_Step;
    }
    return m_IsInStep;
}

double Time::Now()
{
    return IsInStep() ? Clock::Get().m_StepNow : Clock::Get().m_Now;
}

float Time::Delta()
{
    return IsInStep() ? Clock::Get().m_StepDelta : Clock::Get().m_Delta;
}

double Time::UnscaledNow()
{
    return Clock::Get().m_UnscaledNow;
}

float Time::UnscaledDelta()
{
    return Clock::Get().m_UnscaledDelta;
}

float Time::FixedDelta()
{
    return Clock::Get().m_FixedDelta;
}

void Time::SetFixedDelta(float seconds)
{
    // This floor also keeps the divisor in `StepFraction` above zero.
    constexpr float ShortestStepSeconds = 0.001f;
    Clock::Get().m_FixedDelta = std::max(ShortestStepSeconds, seconds);
}

float Time::Scale()
{
    return Clock::Get().m_Scale;
}

void Time::SetScale(float scale)
{
    Clock::Get().m_Scale = std::max(0.0f, scale);
}

std::uint64_t Time::Frame()
{
    return Clock::Get().m_Frame;
}

std::uint64_t Time::Step()
{
    return Clock::Get().m_Step;
}

bool Time::IsInStep()
{
    return Clock::Get().m_IsInStep;
}

float Time::StepFraction()
{
    const Clock& clock = Clock::Get();
    // At 0.10 s, with step time at 0.09 s and a length of 0.03 s, this gives 0.33. The clamp also
    // absorbs a step begun slightly early within the tolerance.
    return Math::Clamp01(static_cast<float>(clock.m_Now - clock.m_StepNow) / clock.m_FixedDelta);
}

} // namespace Quarro
