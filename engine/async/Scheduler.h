#pragma once

#include "engine/base/Service.h"

#include <array>
#include <coroutine>
#include <exception>

namespace Quarro {

/// The moments of a frame at which waiting routines go on.
enum class Phase { Step, AfterStep, Frame, EndOfFrame };

namespace Detail {

/// A link of a ring, which leaves the ring when it dies.
struct Link {
    Link* Previous = this;
    Link* Next = this;

    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Leave(); }

    bool IsAlone() const { return Next == this; }
    void Leave();
    void MoveBefore(Link& place);
    /// Moves the rest of this ring, in order, in front of `place`.
    void MoveOthersBefore(Link& place);
};

} // namespace Detail

/// The base of every wait. It lives in the frame of the waiting routine, so waiting allocates nothing and a dropped
/// routine leaves the queue by itself.
class Waiter : private Detail::Link {
public:
    void await_suspend(std::coroutine_handle<> routine);

protected:
    explicit Waiter(Phase phase) : m_Phase(phase) {}
    ~Waiter() = default;

    /// Asked at each pass of the phase. It must not throw.
    virtual bool IsDue() = 0;

private:
    friend class Scheduler;

    Phase m_Phase;
    std::coroutine_handle<> m_Routine;
};

/// Keeps the waiting routines, in the order they began to wait. Main thread only.
class Scheduler : public Service<Scheduler> {
public:
    /// Resumes those that are due. A routine that begins to wait meanwhile stays for the next pass.
    void Resume(Phase phase);

private:
    friend class Waiter;

    Detail::Link& Queue(Phase phase) { return m_Queues[static_cast<std::size_t>(phase)]; }

    std::array<Detail::Link, 4> m_Queues;
};

} // namespace Quarro
