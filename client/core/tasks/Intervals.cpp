/*
 * Keeps the timers in one list that Update walks once per frame. During the walk a removal only
 * marks its timer, and the marked ones are erased when the walk is over.
 */
#include "client/core/tasks/Intervals.h"

#include "client/core/helpers/F.h"
#include "engine/async/Time.h"

namespace Quarro {
namespace {

bool IsRemoved(const IntervalEvent& timer)
{
    return timer.IsRemoved;
}

} // namespace

Handle<IntervalEvent> Intervals::Create(float time, std::function<void()> callback)
{
    IntervalEvent& timer = Get().m_List.emplace_back();
    timer.RepeatTime = timer.TimeLeft = time;
    timer.Callback = std::move(callback);
    return &timer;
}

void Intervals::Remove(Handle<IntervalEvent> data)
{
    if (!data)
        return;
    data->IsRemoved = true;
    // Erasing during the walk could destroy the very timer whose callback is running, or the one
    // the loop stands on.
    if (!Get().m_IsWalking)
        Get().m_List.remove_if(IsRemoved);
}

void Intervals::Update()
{
    Intervals& self = Get();
    self.m_IsWalking = true;
    for (IntervalEvent& timer : self.m_List) {
        timer.TimeLeft -= Time::UnscaledDelta();
        if (timer.TimeLeft <= 0.0f && !timer.IsRemoved) {
            F::RunExceptionSafe(timer.Callback);
            // At -0.2 with a period of 1, the timer starts again from 1, not from 0.8.
            timer.TimeLeft = timer.RepeatTime;
        }
    }
    self.m_IsWalking = false;
    self.m_List.remove_if(IsRemoved);
}

} // namespace Quarro
