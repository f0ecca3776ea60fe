/*
 * Runs a single loop that sleeps until the earliest timer is due, sets its next time and calls the
 * handler.
 */
#include "client/core/tasks/ThreadTaskInvoker.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Quarro {

int ThreadTaskInvoker::StartTask(int timeStep)
{
    // A step of zero or less becomes 1 ms, so that the due time moves forward.
    const std::chrono::milliseconds step(std::max(timeStep, 1));
    const std::scoped_lock lock(m_Mutex);
    m_Timers[++m_LastID] = {step, std::chrono::steady_clock::now() + step};
    m_TaskStarted.notify_one();
    return m_LastID;
}

void ThreadTaskInvoker::StopTask(int taskID)
{
    const std::scoped_lock lock(m_Mutex);
    m_Timers.erase(taskID);
}

void ThreadTaskInvoker::Run(const std::stop_token& stop)
{
    std::unique_lock lock(m_Mutex);
    // On a stop request the wait still returns the condition's value, which is true while timers
    // remain, so the stop is tested separately.
    while (m_TaskStarted.wait(lock, stop, [this] { return !m_Timers.empty(); }) && !stop.stop_requested()) {
        auto& [earliestID, timer] =
            *std::ranges::min_element(m_Timers, {}, [](const auto& entry) { return entry.second.Due; });
        const int taskID = earliestID;
        const auto due = timer.Due;
        const auto now = std::chrono::steady_clock::now();
        if (now < due) {
            // Only a new task ends this sleep early, as it may be due sooner. The entry may be
            // erased meanwhile, hence the copies above.
            m_TaskStarted.wait_until(lock, stop, due, [this, lastID = m_LastID] { return m_LastID != lastID; });
            continue;
        }

        // Late steps are not made up: with a step of 100 ms, one due at 1000 but served at 1030
        // comes next at 1130.
        timer.Due = now + timer.Step;
        lock.unlock();
        InvokeHandler(taskID);
        lock.lock();
    }
}

void ThreadTaskInvoker::InvokeHandler(int taskID) const
{
    if (OnInvoke)
        Guarded([&] { OnInvoke(taskID); });
    else
        Log::Info("Task was invoked from TaskInvoker but there is no callback registered to OnInvoke event");
}

} // namespace Quarro
