/*
 * Settles how a coroutine ends: a dropped one destroys itself, an awaited one resumes its awaiter,
 * and otherwise the scope's callback runs.
 */
#include "engine/async/Task.h"

#include "engine/base/Log.h"

namespace Quarro::Detail {

TaskState::~TaskState()
{
    if (Failure)
        Log::Exception(Failure);
}

void TaskState::Drop()
{
    // A running frame cannot be destroyed, so the flag leaves that to its next wait or to
    // `Finish`.
    if (IsRunning)
        IsDropped = true;
    else
        Self.destroy();
}

std::coroutine_handle<> TaskState::Finish() noexcept
{
    IsRunning = false;
    if (IsDropped)
        Self.destroy();
    else if (Continuation)
        return Continuation;
    else if (const std::function<void()> onFinished = std::move(OnFinished))
        onFinished(); // Destroys this frame.
    return std::noop_coroutine();
}

void TaskState::RethrowFailure()
{
    // Taking the failure out keeps the destructor from logging it as well.
    if (Failure)
        std::rethrow_exception(std::exchange(Failure, nullptr));
}

} // namespace Quarro::Detail
