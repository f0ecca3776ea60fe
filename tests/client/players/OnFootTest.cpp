/*
 * Plays the local player on foot through key presses, blocks to climb and orders from the server,
 * and measures the result. The helpers run frames and sample speed, jump height, footsteps or head
 * height, so most checks compare what the physics and the clips produce together with a number and
 * a tolerance. Keys stay down until they are released, also across measurements. Abilities such as
 * Jump, Fall and Death are followed by their types, and Moving marks the return to normal walking.
 */
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/Fall.h"
#include "client/players/abilities/Jump.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundSystem.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

class OnFootTest : public RigFixture {
protected:
    /// Once it has settled, in metres per second.
    float MeasureSpeed()
    {
        RunSeconds(2.0f);
        const Vec3 start = Feet();
        // With one second between the two positions, their distance is the speed, provided that
        // the path is straight.
        RunSeconds(1.0f);
        return glm::distance(Feet(), start);
    }

    /// Jumps, and gives the height of the feet at the top.
    float Leap()
    {
        float top = 0.0f;
        Tap(Key::LeftShift);
        // The condition doubles as the sampler, since it runs for each frame until the player is
        // moving normally again. Heights count from zero, so the jump must start on level ground.
        EXPECT_TRUE(RunUntil([&] {
            top = std::max(top, Feet().y);
            return Is<Moving>();
        }));
        return top;
    }

    /// Counts the steps that begin to sound.
    int CountFootsteps(float seconds)
    {
        int steps = 0;
        // Always answering false makes the wait last the full time, which turns it into a loop
        // over frames. Its result is therefore dropped.
        static_cast<void>(RunUntil(
            [&] {
                for (AudioSource* source : Local().Object().GetComponentsInTree<AudioSource>()) {
                    steps += source->IsPlaying() ? 1 : 0;
                    // Stopped right after being counted, or a sound longer than one frame would
                    // count again in the next.
                    source->Stop();
                }
                return false;
            },
            seconds));
        return steps;
    }

    /// The clip is there by the next frame.
    static void Apply(const AnimationPlaybackParams& animation)
    {
        Local().ApplyAnimation(animation);
        JobSystem::Get().WaitForAll();
    }

    static float HeadHeight() { return Rig().BoneTransform(Bone::Head)->Position().y - Feet().y; }

    SoundSystem m_Sound{SoundOutput::None};
};

TEST_F(OnFootTest, TheClipsSetThePaceOfRunningSprintingAndSneaking)
{
    EXPECT_EQ(MeasureSpeed(), 0.0f);
    Press(Key::W);
    EXPECT_NEAR(MeasureSpeed(), 4.2f, 0.15f);
    Press(Key::Space);
    EXPECT_NEAR(MeasureSpeed(), 6.8f, 0.2f);
    Release(Key::Space);

    Tap(Key::C);
    Tap(Key::C);
    EXPECT_TRUE(Is<Crouch>()) << "the second press came too soon";
    EXPECT_NEAR(MeasureSpeed(), 1.3f, 0.1f);
    EXPECT_FLOAT_EQ(Rig().Movement()->Height(), 1.2f);
    // The three seconds of measuring lie between this press and the last one, so this one is
    // accepted and the player stands up.
    Tap(Key::C);
    EXPECT_FLOAT_EQ(Rig().Movement()->Height(), 1.8f);

    Local().ToggleFreeze("test", true, false);
    // W is still down from the start of the test, so it is the freeze alone that holds the player.
    EXPECT_EQ(MeasureSpeed(), 0.0f);
}

TEST_F(OnFootTest, EachFootfallSounds)
{
    RunSeconds(1.0f);
    // The count is dropped on purpose: the call only clears what sounded before the measurement,
    // as the later short ones do while the pace settles.
    CountFootsteps(0.1f);
    EXPECT_EQ(CountFootsteps(8.0f), 0);

    Press(Key::W);
    CountFootsteps(2.0f);
    EXPECT_NEAR(CountFootsteps(7.0f), 20, 1) << "ten strides of a run";
    Release(Key::W);

    // A stick pushed only 0.55 of the way gives a walk, with about two steps a second instead of
    // nearly three.
    m_Window.Inject(GamepadEvent{GamepadControl::LeftStickY, 0.55f});
    CountFootsteps(2.0f);
    EXPECT_NEAR(CountFootsteps(5.0f), 10, 1) << "five of a walk";
}

TEST_F(OnFootTest, ARunUpMakesAJumpHigherAndACeilingForbidsIt)
{
    const float standing = Leap();
    EXPECT_NEAR(standing, 0.65f, 0.12f);
    Tap(Key::LeftShift);
    EXPECT_FALSE(Is<Jump>()) << "too soon after landing";

    Press(Key::W);
    RunSeconds(2.0f);
    EXPECT_GT(Leap(), standing + 0.3f);
    Release(Key::W);

    // The underside lies at 2.1, which leaves 0.3 above someone 1.8 tall, too little for a jump.
    AddBlock({-20.0f, 2.3f, 0.0f}, {10.0f, 0.4f, 10.0f});
    StandAt({-20.0f, 0.0f, 0.0f});
    RunSeconds(0.5f);
    Tap(Key::LeftShift);
    EXPECT_FALSE(Is<Jump>());
}

TEST_F(OnFootTest, AJumpOffAHeightBecomesAFallButAKerbDoesNot)
{
    // A step of 0.15 from z 2 to 4. Three seconds of running cross it, up and down again, without
    // a fall.
    AddBlock({0.0f, 0.075f, 3.0f}, {4.0f, 0.15f, 2.0f});
    Press(Key::W);
    EXPECT_FALSE(RunUntil(Is<Fall>, 3.0f));
    Release(Key::W);

    // The top is at 8 and its edge half a metre ahead, so the jump leads over it and runs out long
    // before the ground.
    AddBlock({20.0f, 4.0f, -2.0f}, {4.0f, 8.0f, 5.0f});
    StandAt({20.0f, 8.0f, 0.0f});
    Tap(Key::LeftShift);
    ASSERT_TRUE(RunUntil(Is<Fall>, 2.0f));
    ASSERT_TRUE(RunUntil(Is<Moving>, 3.0f));
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
}

TEST_F(OnFootTest, AJumpThatLandsBeforeItsGlideStillEnds)
{
    Tap(Key::LeftShift);
    RunSeconds(0.2f);
    // Lets the ground catch the player again early and throws him down at 20, so that he lands
    // before the jump has run its usual course.
    Rig().Movement()->PauseGroundConstraint(0.0f);
    Rig().Movement()->SetVelocity(Axis::Down * 20.0f);
    EXPECT_TRUE(RunUntil(Is<Moving>, 2.0f));
}

TEST_F(OnFootTest, WallsAreClimbedOntoOrOverUnlessTooHighOrRoofed)
{
    struct Case {
        float Height;
        float Depth;
        bool IsRoofed;
        /// Where the feet end, and whether that is past the wall's face.
        float EndHeight;
        bool GetsPast;
    };
    float x = 0.0f;
    // Two walls to end up on, a thin one to get over, one too high at 4.5, and one of a climbable
    // height with a roof above it.
    for (const Case& wall : {Case{1.3f, 4.0f, false, 1.3f, true},
                             {2.1f, 4.0f, false, 2.1f, true},
                             {2.0f, 0.4f, false, 0.0f, true},
                             {4.5f, 4.0f, false, 0.0f, false},
                             {2.1f, 4.0f, true, 0.0f, false}}) {
        SCOPED_TRACE(x += 10.0f);
        // The centre is shifted by half the depth, so that the near face is always at z 1.2. A
        // depth of 4 reaches to 5.2.
        AddMeshBlock({x, wall.Height / 2.0f, 1.2f + wall.Depth / 2.0f}, {6.0f, wall.Height, wall.Depth});
        // The roof's underside is 1.4 above the top of the wall, less than the 1.8 that a standing
        // player needs.
        if (wall.IsRoofed)
            AddBlock({x, wall.Height + 1.5f, 3.2f}, {6.0f, 0.2f, 4.0f});
        StandAt({x, 0.0f, 0.0f}, 20.0f);
        RunSeconds(0.3f);

        // Pressing again on the way up must not start the climb anew.
        Tap(Key::LeftShift);
        RunSeconds(0.7f);
        Leap();
        RunSeconds(1.5f);
        EXPECT_NEAR(Feet().y, wall.EndHeight, 0.04f);
        EXPECT_EQ(Feet().z > 1.2f + std::min(wall.Depth, 0.3f), wall.GetsPast) << Feet().z;
    }
}

TEST_F(OnFootTest, FromAHighLedgeOneHangsFacingTheWallUntilLettingGo)
{
    AddMeshBlock({0.0f, 1.5f, 3.0f}, {6.0f, 3.0f, 4.0f});
    // Turned by 25 degrees, so that facing the wall squarely at the end shows that the climb has
    // turned the player.
    StandAt({}, 25.0f);
    Tap(Key::C);
    Tap(Key::LeftShift);
    RunSeconds(3.0f);
    ASSERT_TRUE(Is<Climbing>());
    EXPECT_NEAR(Feet().z, 0.8f, 0.03f);
    // The top of the wall is at 3, so the hand has to be at the edge itself.
    EXPECT_NEAR(Rig().BoneTransform(Bone::RightHand)->Position().y, 3.0f, 0.08f);
    EXPECT_THAT(Local().Object().Forward(), IsNear(Axis::Forward, 0.01f));

    Tap(Key::F);
    ASSERT_TRUE(RunUntil(Is<Moving>, 3.0f));
    RunSeconds(1.0f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
    EXPECT_LT(Feet().z, 0.7f);
}

TEST_F(OnFootTest, ServerAnimationsEndLoopOrFreezeAndOnlyFullBodyOnesStopTheLegs)
{
    Press(Key::W);
    Apply({.Name = "ped/idle_chat", .Loop = true});
    // This clip leaves the legs free: W still moves the player at running pace while the animation
    // loops.
    EXPECT_GT(MeasureSpeed(), 4.0f);
    RunSeconds(3.0f);
    EXPECT_TRUE(Is<AnimationPlayback>());

    Apply({.Name = "gestures/dance", .Loop = true});
    // Replaces the dance just ordered. It takes the whole body, so the player sits still although
    // W is down.
    Apply({.Name = "gestures/sit", .Freeze = true});
    EXPECT_EQ(MeasureSpeed(), 0.0f);
    EXPECT_LT(HeadHeight(), 0.9f);
    Release(Key::W);

    Apply({.Name = "gestures/wave"});
    RunSeconds(1.5f);
    // The wave has neither loop nor freeze, so it ends by itself, here between 1.5 and 2.5 seconds
    // after its start.
    EXPECT_TRUE(Is<AnimationPlayback>());
    EXPECT_TRUE(RunUntil(Is<Moving>, 1.0f));

    // A clip that cannot be found must not hold the player, even when it is asked to loop.
    Apply({.Name = "no/such_clip", .Loop = true});
    EXPECT_TRUE(RunUntil([] { return !Is<AnimationPlayback>(); }, 1.0f));
    EXPECT_TRUE(CanWalk());
}

TEST_F(OnFootTest, ALockedAnimationMovesOnlyTheModel)
{
    Apply({.Name = "ped/walk", .Loop = true, .LockX = true});
    RunSeconds(2.0f);
    EXPECT_LT(glm::length(Feet()), 0.05f);
    // The walk in the clip carries the model away from the player's object, which stays in place.
    // Clearing the animation has to bring the model back to it.
    EXPECT_GT(Local().Ped()->Position().z, 2.0f);
    Local().ClearAnimations();
    EXPECT_EQ(Local().Ped()->LocalPosition(), Vec3(0.0f));
}

TEST_F(OnFootTest, TheDeadLieStillUntilTheyRespawn)
{
    Press(Key::W);
    RunSeconds(1.0f);
    Tap(Key::LeftShift);
    RunSeconds(0.3f);
    // Death comes in the middle of a jump with W down, and an animation is ordered after it. None
    // of these may move the body or stay active beside Death.
    Local().SetHealth(0.0f);
    Apply({.Name = "gestures/wave"});
    EXPECT_EQ(MeasureSpeed(), 0.0f);
    EXPECT_EQ(Rig().ActiveAbilities().size(), 1);
    EXPECT_LT(HeadHeight(), 0.3f);
    Release(Key::W);

    // Measuring took three seconds, so 3.9 have passed since death and the player still lies
    // there. The respawn at the origin has to come within the next second.
    RunSeconds(0.9f);
    EXPECT_TRUE(Is<Death>());
    EXPECT_TRUE(RunUntil([&] { return glm::length(Feet()) < 0.5f; }, 1.0f));
    RunSeconds(0.5f);
    EXPECT_EQ(Local().Health(), 100.0f);
    EXPECT_GT(HeadHeight(), 1.5f);
}

} // namespace
} // namespace Quarro::Testing
