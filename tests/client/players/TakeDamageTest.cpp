/*
 * Checks how a hit turns into a reaction clip and how that reaction competes with the player's
 * other abilities. The first test works on HitReaction values alone. The others use the fixture:
 * one compares the clip names with the sandbox's assets, the other damages a live player and
 * watches which ability is active over time.
 */
#include "client/players/abilities/TakeDamage.h"

#include "client/players/abilities/Jump.h"
#include "engine/assets/Assets.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

using enum TakeDamageSide;
using TakeDamageTest = RigFixture;

TEST(HitReaction, TheAttackTheSideAndTheBoneChooseTheClip)
{
    // Read the first argument as the facing direction and the second as the way to the attacker.
    // This one is 42 degrees off the nose (atan 0.9) and still counts as Front.
    EXPECT_EQ(HitReaction::GetSide(Axis::Right, {1.0f, 0.0f, 0.9f}), Front);
    EXPECT_EQ(HitReaction::GetSide(Axis::Right, Axis::Forward), Left);
    EXPECT_EQ(HitReaction::GetSide(Axis::Right, Axis::Back), Right);
    EXPECT_EQ(HitReaction::GetSide(Axis::Right, Axis::Left), Back);

    struct Case {
        HitReaction Hit;
        std::string Clip;
        bool IsUpperBody = false;
    };
    // A shot chooses by bone and side. A strike from the front plays the clip it brings along,
    // while the same strike from the right falls back to hit_r.
    for (const Case& expected : {
             Case{{Attack::Shot, Left, Bone::LeftLowerLeg}, "Common/ped/dam_legl_frmlt"},
             {{Attack::Shot, Left, Bone::RightUpperLeg}, ""},
             {{Attack::Shot, Right, Bone::UpperSpine}, "Common/ped/dam_stomach_frmrt"},
             {{Attack::Shot, Back, Bone::RightHand}, "Common/ped/dam_armr_frmbk"},
             {{Attack::Shot, Front, Bone::LeftUpperArm}, "Common/ped/dam_arml_frmft", true},
             {{Attack::Shot, Back, Bone::Head}, "Common/ped/hit_behind"},
             {{Attack::Shot, Front, Bone::LastBone}, ""},
             {{Attack::Strike, Front, Bone::LeftHand, "Bat/hit"}, "Bat/hit"},
             {{Attack::Strike, Right, Bone::Head, "Bat/hit"}, "Common/ped/hit_r"},
             {{Attack::Shove, Front, Bone::LeftHand}, "Common/ped/hit_front"},
             {{Attack::Photo, Front, Bone::Head}, ""},
         }) {
        EXPECT_EQ(expected.Hit.GetAnimationName().value_or(""), expected.Clip);
        EXPECT_EQ(expected.Hit.IsUpperBody(), expected.IsUpperBody) << expected.Clip;
    }
}

TEST_F(TakeDamageTest, TheSandboxHasEveryReaction)
{
    for (const TakeDamageSide side : {Left, Right, Back, Front}) {
        for (std::size_t bone = 0; bone < BoneCount; ++bone) {
            // Combinations without a clip are skipped; only a name that is given has to exist as
            // an asset.
            if (const auto name = HitReaction{Attack::Shot, side, static_cast<Bone>(bone)}.GetAnimationName()) {
                EXPECT_TRUE(Assets::Exists("Assets/Animations/" + *name + ".anim")) << *name;
            }
        }
    }
}

TEST_F(TakeDamageTest, AHitInterruptsWalkingBeginsAnewWhenRepeatedAndMissesAJumper)
{
    Players::RemotePlayer& attacker = AddRemote({-2.0f, 0.0f, 0.0f});
    // The attacker stands at x = -2, so the push has to move the head towards +x.
    Local().Damage(&attacker, nullptr);
    RunSeconds(0.4f);
    EXPECT_GT(Rig().BoneTransform(Bone::Head)->Position().x, 0.05f) << "pushed away from the attacker";
    Local().Damage(&attacker, nullptr);
    RunSeconds(0.4f);
    // It is now 0.8 s since the first hit and 0.4 s since the second. The reaction must end within
    // the next 0.3 s, so one that had not begun anew would already be over.
    EXPECT_TRUE(Is<TakeDamage>());
    EXPECT_TRUE(RunUntil(Is<Moving>, 0.3f));

    Tap(Key::LeftShift);
    Local().Damage(&attacker, nullptr);
    // No frame runs after the damage, so the jump must hold at the very moment of the hit.
    EXPECT_TRUE(Is<Jump>());
}

} // namespace
} // namespace Quarro::Testing
