#pragma once

#include "engine/async/Task.h"

#include <list>

namespace Quarro {

/// Owns routines that nobody awaits: each lives until it ends or the scope does, and its failure is logged.
/// Declare it after the members that its routines use, so that it dies before them.
class RoutineScope {
public:
    RoutineScope() = default;
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;
    ~RoutineScope() { StopAll(); }

    void Start(Routine routine);

    /// For a task whose result nobody wants.
    template <class T>
    void Start(Task<T> task)
    {
        Start(IgnoreResult(std::move(task)));
    }

    /// Drops every routine unresumed. One of them may be the caller.
    void StopAll();

    bool IsIdle() const { return m_Routines.empty(); }

private:
    template <class T>
    static Routine IgnoreResult(Task<T> task)
    {
        static_cast<void>(co_await std::move(task));
    }

    std::list<Routine> m_Routines;
};

} // namespace Quarro
