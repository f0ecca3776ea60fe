#pragma once

#include "engine/async/Scheduler.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quarro {

namespace Detail {

template <class T>
struct FutureState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
    std::exception_ptr Failure;
    std::atomic<bool> IsClaimed = false;
    std::atomic<bool> IsReady = false; ///< Publishes the value or the failure.
};

} // namespace Detail

/// A result that is on its way. Copies share it, and any number of routines may await it: they go on in the frame's
/// pass of routines, in the order they began to wait.
template <class T = void>
class Future {
public:
    Future() = default;
    explicit Future(std::shared_ptr<Detail::FutureState<T>> state) : m_State(std::move(state)) {}

    /// False for a future that no promise has made; only `IsReady` may be asked of that.
    explicit operator bool() const { return m_State != nullptr; }
    bool IsReady() const { return m_State && m_State->IsReady; }

    /// Blocks the calling thread.
    void Wait() const { m_State->IsReady.wait(false); }

    /// Blocks, then gives the shared value or rethrows the failure.
    std::add_lvalue_reference_t<T> Get() const
    {
        Wait();
        if (m_State->Failure)
            std::rethrow_exception(m_State->Failure);
        if constexpr (!std::is_void_v<T>)
            return *m_State->Value;
    }

    /// A named future gives a reference to the shared value; a temporary one gives a value.
    auto operator co_await() const& { return Awaiter<std::add_lvalue_reference_t<T>>(*this); }
    auto operator co_await() && { return Awaiter<T>(std::move(*this)); }

private:
    template <class Result>
    class Awaiter final : public Waiter {
    public:
        explicit Awaiter(Future future) : Waiter(Phase::Frame), m_Future(std::move(future)) {}

        bool await_ready() const { return m_Future.IsReady(); }

        Result await_resume() const
        {
            if constexpr (!std::is_object_v<Result>)
                return m_Future.Get();
            else if constexpr (!std::is_copy_constructible_v<T>)
                return std::move(m_Future.Get());
            else
                return m_Future.m_State.use_count() == 1 ? T(std::move(m_Future.Get())) : T(m_Future.Get());
        }

    private:
        bool IsDue() override { return await_ready(); }

        Future m_Future;
    };

    std::shared_ptr<Detail::FutureState<T>> m_State;
};

/// The sending end of a `Future`. Any thread may keep it; the first value or failure counts.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(m_State); }

    template <class... Args>
    void SetValue(Args&&... args) const
    {
        Settle([&] { m_State->Value.emplace(std::forward<Args>(args)...); });
    }

    void SetFailure(std::exception_ptr failure) const
    {
        Settle([&] { m_State->Failure = std::move(failure); });
    }

    /// Runs `work` and keeps what it returns or throws.
    template <class Work>
    void SetOutcomeOf(Work&& work) const
    {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                SetValue();
            } else {
                SetValue(work());
            }
        } catch (...) {
            SetFailure(std::current_exception());
        }
    }

private:
    template <class Store>
    void Settle(Store store) const
    {
        if (m_State->IsClaimed.exchange(true))
            return;
        // Whoever sees the flag may destroy this promise at once.
        const auto state = m_State;
        store();
        state->IsReady = true;
        state->IsReady.notify_all();
    }

    std::shared_ptr<Detail::FutureState<T>> m_State = std::make_shared<Detail::FutureState<T>>();
};

} // namespace Quarro
