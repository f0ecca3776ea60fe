/*
 * Keeps a state's time in normalised units, and the events that hang on it. Each event carries its
 * next due time, worked out when it is added, revised when the time jumps and pushed on when it
 * fires.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/AnimationLayer.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Quarro {

namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
/// A clip that is a single pose is taken to last this long, so that its events still come.
constexpr float ShortestSeconds = 0.01f;

} // namespace

void AnimationState::SetNormalizedTime(float time)
{
    if (!Math::IsFinite(time))
        return;
    m_Time = time;
    ++m_Jumps;
    for (TimedEvent& event : m_Events) {
        // Without a loop, events before the new time keep their due time: after a jump to 0.5, one
        // at 0.2 that has fired stays silent, while one that has not is still due.
        if (Loops() || event.Time >= m_Time)
            event.Due = FirstDue(event.Time);
    }
}

void AnimationState::SetSpeed(float speed)
{
    if (Math::IsFinite(speed))
        m_Speed = std::max(speed, 0.0f);
}

void AnimationState::AddEvent(float normalizedTime, Callback onReached, Callback onDropped)
{
    m_Events.push_back({normalizedTime, FirstDue(normalizedTime), std::move(onReached), std::move(onDropped)});
}

void AnimationState::AddPart(ClipRef clip, float weight)
{
    m_Parts.push_back({BoundClip(std::move(clip)), weight});
    if (m_Layer)
        m_Layer->Bind(*this);
}

bool AnimationState::Loops() const
{
    return std::ranges::any_of(m_Parts, [](const Part& part) { return part.Source.Clip().Looping; });
}

double AnimationState::Frequency() const
{
    double frequency = 0.0;
    // Half of a 1 s clip and half of a 2 s clip give 0.5 + 0.25 = 0.75 cycles per second, shared
    // by both so that they stay in phase.
    for (const Part& part : m_Parts)
        frequency += part.Weight / std::max(part.Source.Clip().Length, ShortestSeconds);
    return frequency;
}

double AnimationState::FirstDue(double eventTime) const
{
    // The first repeat not yet behind: at time 2.3 an event at 0.5 is due at 0.5 + ceil(1.8) =
    // 2.5.
    return Loops() && m_Time > eventTime ? eventTime + std::ceil(m_Time - eventTime) : eventTime;
}

void AnimationState::FireDueEvents()
{
    for (const unsigned jumps = m_Jumps; jumps == m_Jumps;) {
        const auto next = std::ranges::min_element(m_Events, {}, &TimedEvent::Due);
        if (next == m_Events.end() || next->Due > m_Time)
            return;
        // Set before the call, as the callback may add or clear events and leave `next` dangling.
        next->Due = Loops() ? next->Due + 1.0 : Never;
        Guarded(Callback(next->OnReached)); // A copy, as the callback may clear the events.
    }
}

void AnimationState::DropEvents()
{
    for (const TimedEvent& event : std::exchange(m_Events, {})) {
        if (event.Due != Never && event.OnDropped)
            Guarded(event.OnDropped);
    }
}

} // namespace Quarro
