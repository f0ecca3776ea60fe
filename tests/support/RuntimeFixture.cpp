/*
 * Moves the runtime forward by whole ticks, counted in frames, in game seconds or by a condition.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/base/Math.h"

namespace Quarro::Testing {

void RuntimeFixture::RunFrames(int count, float secondsEach)
{
    for (int frame = 0; frame < count; ++frame)
        m_Runtime.Tick(secondsEach);
}

void RuntimeFixture::RunSeconds(float gameSeconds)
{
    // At 0.01 s a frame, 0.25 s becomes 25 ticks; rounding absorbs the float error of the
    // division.
    RunFrames(Math::RoundToInt(gameSeconds / FrameSeconds));
}

bool RuntimeFixture::RunUntil(const std::function<bool()>& condition, float gameSeconds)
{
    const double end = Time::UnscaledNow() + gameSeconds;
    while (!condition()) {
        if (Time::UnscaledNow() >= end)
            return false;
        JobSystem::Get().WaitForAll();
        RunFrames();
    }
    return true;
}

} // namespace Quarro::Testing
