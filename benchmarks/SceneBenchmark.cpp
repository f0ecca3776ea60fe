/*
 * Checks that objects with nothing to do cost next to nothing per frame, by timing 100,000 ticks
 * with many of them and with few.
 */
#include "benchmarks/support/Figure.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Quarro::Testing {
namespace {

// Overrides nothing, so it gives the frame no work of its own.
class Inert : public Component {};

double SecondsForFrames(int objects)
{
    // A runtime for each call, so that neither measurement carries the other's objects and it
    // doesn't matter which is taken first.
    Runtime runtime;
    for (int index = 0; index < objects; ++index)
        SceneObject::Create("idle").AddComponent<Inert>();

    const auto frames = [&] {
        for (int frame = 0; frame < 100'000; ++frame)
            runtime.Tick(1.0f / 60.0f);
    };
    return MeasureSeconds(frames, 15);
}

TEST(SceneBenchmark, IdleObjects)
{
    ReportFigure("frame with 100,000 idle objects / with 100", SecondsForFrames(100'000) / SecondsForFrames(100),
                 AtMost(1.2), "x");
}

} // namespace
} // namespace Quarro::Testing
