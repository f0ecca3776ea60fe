/*
 * Walks the left toe through a full cycle of four gaits and checks that it stays put while planted
 * and never sinks into the ground. Each phase is solved into a skeleton, and the toe's position is
 * read from that.
 */
#include "sandbox/content/people/Gait.h"

#include "sandbox/content/people/PoseSolver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quarro::Sandbox::People {
namespace {

TEST(Gait, APlantedFootNeitherSlidesNorLeavesTheGround)
{
    constexpr int Samples = 100;
    const float toeHeight = Describe(Toe).Position.y;
    for (const Gait& gait : {Gait(), Gait::Run(), Gait::Sprint(), Gait::Sneak()}) {
        SCOPED_TRACE(gait.Speed);
        const Motion cycle = gait.Cycle();
        const auto toeAt = [&](float phase) { return PositionOf(Solve(cycle.At(phase)), On(Left, Toe)); };
        const Vec3 print = toeAt(gait.GroundShare / 2.0f);
        EXPECT_NEAR(print.y, toeHeight, 0.002f);

        for (int sample = 0; sample <= Samples; ++sample) {
            const float phase = static_cast<float>(sample) / Samples;
            // The first fifth of the ground share is left out: with a share of 0.5, the toe must
            // be still between 0.1 and 0.5.
            const bool isPlanted = phase > gait.GroundShare * 0.2f && phase < gait.GroundShare;
            EXPECT_GT(toeAt(phase).y, toeHeight - 0.015f) << phase;
            if (isPlanted) {
                EXPECT_LT(glm::distance(toeAt(phase), print), 0.02f) << phase;
            }
        }
        // Phase 1 is not wrapped to phase 0 but lies one full cycle's travel further on.
        EXPECT_NEAR(glm::distance(toeAt(0.0f), toeAt(1.0f)), gait.Speed * gait.CycleSeconds, 0.001f);
    }
}

} // namespace
} // namespace Quarro::Sandbox::People
