/*
 * Builds each wait from a phase and a test, which is asked once on awaiting and again at the
 * passes of that phase until it says yes or a stop is requested.
 */
#include "engine/async/Wait.h"

#include "engine/async/Time.h"

#include <optional>
#include <utility>

namespace Quarro {
namespace {

/// Says no to the test made on awaiting, and yes at the first pass.
std::function<bool()> AtFirstPass()
{
    return [wasAsked = false]() mutable { return std::exchange(wasAsked, true); };
}

Waiting Delay(double (*now)(), float seconds, std::stop_token stop)
{
    // The end is fixed when the wait is made, and the frame check makes even 0 seconds last until
    // a later frame.
    const auto isOver = [now, end = now() + seconds, frame = Time::Frame()] {
        return Time::Frame() > frame && now() >= end;
    };
    return {Phase::Frame, isOver, std::move(stop)};
}

} // namespace

Waiting::Waiting(Phase phase, std::function<bool()> isOver, std::stop_token stop)
    : Waiter(phase), m_IsOver(std::move(isOver)), m_Stop(std::move(stop))
{}

bool Waiting::IsOver()
{
    // `IsDue` must not throw into the scheduler's pass, so a failed test counts as over and
    // `await_resume` rethrows it inside the routine.
    try {
        return m_IsOver();
    } catch (...) {
        m_Failure = std::current_exception();
        return true;
    }
}

bool Waiting::await_resume()
{
    if (m_Failure)
        std::rethrow_exception(m_Failure);
    return !m_Stop.stop_requested();
}

Waiting Wait::NextFrame(std::stop_token stop)
{
    return {Phase::Frame, [frame = Time::Frame()] { return Time::Frame() > frame; }, std::move(stop)};
}

Waiting Wait::Step(std::stop_token stop)
{
    return {Phase::Step, [step = Time::Step()] { return Time::Step() > step; }, std::move(stop)};
}

Waiting Wait::AfterStep(std::stop_token stop)
{
    return {Phase::AfterStep, AtFirstPass(), std::move(stop)};
}

Waiting Wait::EndOfFrame(std::stop_token stop)
{
    return {Phase::EndOfFrame, AtFirstPass(), std::move(stop)};
}

Waiting Wait::Until(std::function<bool()> condition, std::stop_token stop)
{
    auto oncePerFrame = [condition = std::move(condition), testedIn = std::optional<std::uint64_t>()]() mutable {
        // The exchange gives the frame of the previous test. It is empty at first, so the
        // condition runs at once; after a test in frame 5, another ask in frame 5 says no without
        // calling it, and frame 6 calls it again.
        return std::exchange(testedIn, Time::Frame()) != Time::Frame() && condition();
    };
    return {Phase::Frame, std::move(oncePerFrame), std::move(stop)};
}

Waiting Wait::Seconds(float scaledSeconds, std::stop_token stop)
{
    return Delay(Time::Now, scaledSeconds, std::move(stop));
}

Waiting Wait::RealSeconds(float unscaledSeconds, std::stop_token stop)
{
    return Delay(Time::UnscaledNow, unscaledSeconds, std::move(stop));
}

} // namespace Quarro
