/*
 * Solves the poses of the gun-handling clips and checks that either hand ends up where the pose
 * pins it. A pin beyond the arm's reach leaves a gap between the two, which shows as a distance of
 * 0.03 or more.
 */
#include "sandbox/content/weapons/Wielding.h"

#include "sandbox/content/people/PoseSolver.h"

#include <gtest/gtest.h>

namespace Quarro::Sandbox::Weapons {
namespace {

using namespace People;

TEST(Wielding, BothHandsReachTheGunInEveryClip)
{
    for (const MoveGroup& group : GunMoves()) {
        for (const Move& move : group.Moves) {
            // A blow throws the gun further than the left hand can follow.
            if (move.Hits)
                continue;
            // A few phases spread over the clip stand in for the whole of it.
            for (const float phase : {0.0f, 0.25f, 0.6f, 0.8f}) {
                const Pose pose = move.Clip.At(phase);
                const SkeletonPose solved = Solve(pose);
                for (const Side side : BothSides) {
                    EXPECT_LT(glm::distance(PositionOf(solved, On(side, Hand)), pose.ArmLimbs[side].WeightedPin), 0.03f)
                        << group.Name << ' ' << move.Name << " at " << phase;
                }
            }
        }
    }
}

} // namespace
} // namespace Quarro::Sandbox::Weapons
