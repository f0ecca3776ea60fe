#pragma once

#include "engine/async/Scheduler.h"

#include <exception>
#include <functional>
#include <stop_token>

namespace Quarro {

/// What the `Wait` functions return. Awaiting it gives true when the wait ran its course, and false when a stop was
/// requested first; a stop is noticed at the phase's next pass.
class [[nodiscard]] Waiting final : public Waiter {
public:
    Waiting(Phase phase, std::function<bool()> isOver, std::stop_token stop);

    bool await_ready() { return m_Stop.stop_requested() || IsOver(); }
    bool await_resume();

private:
    bool IsDue() override { return await_ready(); }
    bool IsOver();

    std::function<bool()> m_IsOver;
    std::stop_token m_Stop;
    std::exception_ptr m_Failure;
};

/// Dropping a routine ends its wait. Pass a stop token where the routine has to go on and tidy up.
namespace Wait {

/// After the next frame's update hooks.
Waiting NextFrame(std::stop_token stop = {});
/// After the next fixed step's hooks, before its physics.
Waiting Step(std::stop_token stop = {});
/// After the physics of this fixed step, or of the next when none is running.
Waiting AfterStep(std::stop_token stop = {});
/// After the late update, before destruction and drawing.
Waiting EndOfFrame(std::stop_token stop = {});

/// Tests at once, then once in each later frame. A failure of the test reaches the routine.
Waiting Until(std::function<bool()> condition, std::stop_token stop = {});

/// These last at least until the next frame.
Waiting Seconds(float scaledSeconds, std::stop_token stop = {});
Waiting RealSeconds(float unscaledSeconds, std::stop_token stop = {});

} // namespace Wait
} // namespace Quarro
