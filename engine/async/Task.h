#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Quarro {

namespace Detail {

/// What every task's coroutine frame knows about itself.
struct TaskState {
    std::coroutine_handle<> Self;
    std::coroutine_handle<> Continuation; ///< The task that awaits this one.
    std::function<void()> OnFinished;     ///< Or else what its scope does at the end.
    std::exception_ptr Failure;
    bool IsRunning = true;
    bool IsDropped = false; ///< Its owner let go while it ran: it ends itself at its next wait.

    /// Logs a failure that nobody has taken.
    ~TaskState();

    void Drop();
    std::coroutine_handle<> Finish() noexcept;
    void RethrowFailure();
};

/// Wraps every wait of a task, to know at each moment whether its frame may be destroyed.
template <class Awaiter>
struct WatchedWait {
    Awaiter Inner;
    TaskState& State;

    bool await_ready() { return !State.IsDropped && Inner.await_ready(); }

    void await_suspend(std::coroutine_handle<> task)
    {
        State.IsRunning = false;
        if (State.IsDropped)
            task.destroy();
        else
            Inner.await_suspend(task);
    }

    decltype(auto) await_resume()
    {
        State.IsRunning = true;
        return Inner.await_resume();
    }
};

struct TaskPromiseBase : TaskState {
    struct FinalWait : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) noexcept
        {
            return task.promise().Finish();
        }
    };

    /// Declared, so that a coroutine's arguments are never taken for this type's members.
    TaskPromiseBase() = default;

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalWait final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable)
    {
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            using Awaiter = decltype(std::forward<Awaitable>(awaitable).operator co_await());
            return WatchedWait<Awaiter>{std::forward<Awaitable>(awaitable).operator co_await(), *this};
        } else {
            return WatchedWait<Awaitable&>{awaitable, *this};
        }
    }
};

template <class T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> Value;

    TaskResult() = default;
    void return_value(T value) { Value.emplace(std::move(value)); }

    T Take()
    {
        RethrowFailure();
        return std::move(*Value);
    }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    TaskResult() = default;
    void return_void() {}
    void Take() { RethrowFailure(); }
};

} // namespace Detail

/// A coroutine on the main thread. It runs at once, up to its first real wait, and takes its arguments by value.
///
/// The `Task` owns it: destroying the task drops the coroutine unresumed, with whatever it awaits. So either await it
/// (`co_await Load()`, `co_await std::move(task)`), which gives its result or rethrows its failure, or hand it to a
/// `RoutineScope`, which logs its failure. A coroutine that is dropped while it runs goes on to its next wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        promise_type() = default;

        Task get_return_object()
        {
            this->Self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_Promise(std::exchange(other.m_Promise, nullptr)) {}

    Task& operator=(Task&& other) noexcept
    {
        Task replaced(std::move(other));
        std::swap(m_Promise, replaced.m_Promise);
        return *this;
    }

    ~Task()
    {
        if (m_Promise)
            m_Promise->Drop();
    }

    /// Also true for an empty task.
    bool IsDone() const { return !m_Promise || (!m_Promise->IsRunning && m_Promise->Self.done()); }

    /// The result of a finished task, or its failure.
    T TakeResult() { return m_Promise->Take(); }

    auto operator co_await() &&
    {
        struct Awaiter {
            Task Awaited;

            bool await_ready() const { return Awaited.IsDone(); }
            void await_suspend(std::coroutine_handle<> waiting) { Awaited.m_Promise->Continuation = waiting; }
            T await_resume() { return Awaited.TakeResult(); }
        };
        return Awaiter{std::move(*this)};
    }

private:
    friend class RoutineScope;

    explicit Task(promise_type* promise) : m_Promise(promise) {}

    promise_type* m_Promise = nullptr;
};

using Routine = Task<void>;

} // namespace Quarro
