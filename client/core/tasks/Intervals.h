#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Service.h"

#include <functional>
#include <list>

namespace Quarro {

/// One repeating timer. Its times are real seconds.
struct IntervalEvent : Tracked {
    float RepeatTime = 0.0f;
    float TimeLeft = 0.0f;
    std::function<void()> Callback;
    bool IsRemoved = false;
};

/// Repeating timers, ticked once per frame. A timer fires at most once a frame, and drops what it overshot.
/// Main thread only.
class Intervals : public Service<Intervals> {
public:
    /// The first call comes one period from now. The timer runs until it is removed.
    static Handle<IntervalEvent> Create(float time, std::function<void()> callback);
    /// Any callback may remove any timer. An empty handle is ignored.
    static void Remove(Handle<IntervalEvent> data);
    static void Update();

private:
    std::list<IntervalEvent> m_List;
    bool m_IsWalking = false;
};

/// Runs a timer for as long as it lives.
class ScopedInterval {
public:
    ScopedInterval(float time, std::function<void()> callback) : m_Timer(Intervals::Create(time, std::move(callback)))
    {}
    ScopedInterval(const ScopedInterval&) = delete;
    ScopedInterval& operator=(const ScopedInterval&) = delete;
    ~ScopedInterval() { Intervals::Remove(m_Timer); }

private:
    Handle<IntervalEvent> m_Timer;
};

} // namespace Quarro
