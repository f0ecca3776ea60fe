/*
 * Loads each vehicle animation group from the sandbox's people and counts the clips it found. It
 * then checks by the motion itself that clips for getting in and out on the left are not swapped.
 * The content is added in the constructor, before a group can ask for it.
 */
#include "client/world/clips/VehicleAnimationGroup.h"
#include "tests/client/world/ClipsFixture.h"

#include <gtest/gtest.h>

namespace Quarro {
namespace {

class ClipsTest : public Testing::ClipsFixture {
protected:
    ClipsTest() { AddSandboxPeople(); }
};

TEST_F(ClipsTest, EachVehicleGroupFindsItsClipsInTheSandbox)
{
    // The last entry differs from "bmx" in case alone and must find nothing, so the names have to
    // match exactly.
    for (const auto& [name, expected] : {std::pair{"null", 18},
                                         {"bikes", 8},
                                         {"bikeh", 8},
                                         {"bikev", 8},
                                         {"quad", 8},
                                         {"bmx", 7},
                                         {"mtb", 7},
                                         {"BMX", 0}}) {
        VehicleAnimationGroup group;
        Finish(group.Load(name));
        int count = 0;
        // The count runs over the enumeration by number and relies on DoorLockedRight being its
        // last value.
        for (int id = 0; id <= static_cast<int>(Animation::DoorLockedRight); ++id)
            count += group.GetAnimation(static_cast<Animation>(id)) ? 1 : 0;
        EXPECT_EQ(count, expected) << name;

        // Whatever a clip is called, getting in from the left must carry the body to the right, and out again.
        const auto sideways = [&](Animation animation) {
            // Takes the sideways position at the end of the first track, which is where the body
            // has been carried to.
            return group.GetAnimation(animation)->Tracks.front().Translation.Values.back().x;
        };
        if (expected > 0) {
            EXPECT_GT(sideways(Animation::GetInLeft), 0.5f) << name;
            EXPECT_LT(sideways(Animation::GetOutLeft), -0.5f) << name;
        }
    }
}

} // namespace
} // namespace Quarro
