/*
 * Keeps waiters in intrusive rings: awaiting links one into its phase's queue, and a pass unlinks
 * and resumes those that are due.
 */
#include "engine/async/Scheduler.h"

namespace Quarro {

void Detail::Link::Leave()
{
    Previous->Next = Next;
    Next->Previous = Previous;
    Previous = Next = this;
}

void Detail::Link::MoveBefore(Link& place)
{
    Leave();
    Previous = place.Previous;
    Next = &place;
    Previous->Next = Next->Previous = this;
}

void Detail::Link::MoveOthersBefore(Link& place)
{
    while (!IsAlone())
        Next->MoveBefore(place);
}

void Waiter::await_suspend(std::coroutine_handle<> routine)
{
    m_Routine = routine;
    MoveBefore(Scheduler::Get().Queue(m_Phase));
}

void Scheduler::Resume(Phase phase)
{
    Detail::Link& queue = Queue(phase);
    Detail::Link unasked;
    Detail::Link stillWaiting;
    queue.MoveOthersBefore(unasked);

    while (!unasked.IsAlone()) {
        auto& waiter = static_cast<Waiter&>(*unasked.Next);
        waiter.MoveBefore(stillWaiting);
        if (waiter.IsDue()) {
            // Unlinked first, because the resumed routine may destroy this waiter.
            waiter.Leave();
            waiter.m_Routine.resume();
        }
    }
    // Those not yet due go back ahead of waiters that joined during the pass, which keeps the
    // order of waiting.
    stillWaiting.MoveOthersBefore(*queue.Next);
}

} // namespace Quarro
