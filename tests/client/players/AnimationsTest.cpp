/*
 * Checks how the users of a walk style share one set of clips, and how faulty style data fails to
 * load.
 */
#include "client/players/animations/Animations.h"

#include "tests/client/world/ClipsFixture.h"

#include <gtest/gtest.h>

namespace Quarro {
namespace {

class AnimationsTest : public Testing::ClipsFixture {
protected:
    Animations m_Animations;
};

TEST_F(AnimationsTest, AWalkStyleIsLoadedForAllItsUsersAndReleasedByTheLast)
{
    AddSandboxPeople();
    Finish(Animations::Load());
    WalkStyle& style = Animations::WalkStyles().GetStyle("heavy");
    // From here the two loads below are the only users, which is why the clips are gone after two
    // more releases.
    style.Release();

    // Kept without being finished, so that the next Load finds an earlier one to wait for.
    const Task<void> first = style.Load();
    Finish(style.Load());
    EXPECT_TRUE(style.GetAnimationClip(MovingAnimation::Run)) << "the second user waits for the first one's load";
    EXPECT_FALSE(style.GetAnimationClip(MovingAnimation::Sprint));

    style.Release();
    EXPECT_TRUE(style.GetAnimationClip(MovingAnimation::Run));
    style.Release();
    EXPECT_FALSE(style.GetAnimationClip(MovingAnimation::Run));

    EXPECT_THROW(Animations::WalkStyles().GetStyle("Heavy"), std::exception);
    EXPECT_NE(Animations::GetID("gestures/wave"), 0);
    EXPECT_EQ(Animations::GetID(""), 0);
}

TEST_F(AnimationsTest, AStyleThatGivesAnAnimationTwiceOrLacksAClipFails)
{
    m_Content.Add("Assets/Data/Animation IDs.json", "{}");
    m_Content.Add("Assets/Data/WalkStyles.json",
                  R"({"lame": {"1": "ped/missing"}, "odd": {"Idle": "ped/a", "Amble": "ped/b"}})");
    EXPECT_THROW(Finish(Animations::Load()), std::exception);
    // The failed load of the catalogue must still leave this style reachable, because its missing
    // clip shows only when the style itself is loaded.
    EXPECT_THROW(Finish(Animations::WalkStyles().GetStyle("lame").Load()), std::exception);
}

} // namespace
} // namespace Quarro
