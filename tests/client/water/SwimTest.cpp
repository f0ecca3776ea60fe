/*
 * Puts the player, and once a remote one, into the sea and follows the swimming ability through
 * surface strokes, diving, leaping and leaving the water. FallIn brings the swimmer to rest at the
 * surface; after that the tests hold keys, wait for a state and measure the mean speed or the
 * depth of the neck. Keys stay down between steps, so a later measurement often includes an
 * earlier key. Several tests also check the handover to walking, crouching, climbing and driving.
 */
#include "client/players/abilities/Swim.h"

#include "client/interface/camera/MainCamera.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Jump.h"
#include "tests/client/water/WaterFixture.h"

namespace Quarro::Testing {
namespace {

class SwimTest : public WaterFixture {
protected:
    static SwimState State() { return Rig().GetAbility<Swim>()->State(); }
    // Positive under water: a neck at a height of 8.925 gives 0.075, and a leap makes it negative.
    static float NeckDepth() { return SeaLevel - Rig().BoneTransform(Bone::Neck)->Position().y; }

    void FallIn()
    {
        Local().Start(Local().SetPosition(OpenSea + Axis::Up, false));
        ASSERT_TRUE(RunUntil([] { return Is<Swim>(); }, 3.0f));
        RunSeconds(2.0f);
    }

    void Click()
    {
        // Frames run after the press as well as after the release, so that the game sees both and
        // not a button that never moved.
        for (const bool isPressed : {true, false}) {
            m_Window.Inject(MouseButtonEvent{.Button = MouseButton::Left, .Pressed = isPressed});
            RunFrames();
        }
    }

    /// Degrees, downwards.
    void PitchCameraTo(float pitch)
    {
        // The condition does the turning: each time it is asked, it measures what is left and
        // feeds in a mouse movement of at most 5, so an error of 40 is worked off in small steps
        // until less than 2 remains.
        ASSERT_TRUE(RunUntil([&] {
            const float error = pitch - MainCamera::Get().VerticalAngle();
            m_Window.Inject(MouseMoveEvent{.Delta = {0.0f, Math::Clamp(error, -5.0f, 5.0f)}});
            return std::abs(error) < 2.0f;
        }));
    }

    /// After a second to get going.
    Vec3 MeanVelocity()
    {
        constexpr float Seconds = 5.0f;
        RunSeconds(1.0f);
        const Vec3 start = Feet();
        RunSeconds(Seconds);
        // The distance between start and end is divided by the time, which evens out the surge of
        // the single strokes.
        return (Feet() - start) / Seconds;
    }
};

TEST_F(SwimTest, ASwimmerKeepsTheNeckAtTheSurfaceInEveryStroke)
{
    FallIn();
    EXPECT_THAT(MeanVelocity(), IsNear(Vec3(), 0.02f));
    EXPECT_NEAR(NeckDepth(), 0.075f, 0.05f);

    Press(Key::W);
    EXPECT_THAT(MeanVelocity(), IsNear(Axis::Forward * 1.5f, 0.25f));
    EXPECT_NEAR(NeckDepth(), 0.075f, 0.05f);
    EXPECT_EQ(Rig().Movement()->Capsule().Direction(), CapsuleAxis::Z);

    Press(Key::Space);
    EXPECT_THAT(MeanVelocity(), IsNear(Axis::Forward * 2.7f, 0.25f));
    EXPECT_NEAR(NeckDepth(), 0.075f, 0.05f);
}

TEST_F(SwimTest, ADiverFollowsTheCameraSprintsDriftsUpAndSurfaces)
{
    FallIn();
    Click();
    EXPECT_EQ(State(), SwimState::Dive);
    RunSeconds(2.0f);
    ASSERT_EQ(State(), SwimState::UnderwaterSwim);
    EXPECT_NEAR(MeanVelocity().y, 0.1f, 0.02f);

    Press(Key::W);
    const Vec3 easy = MeanVelocity();
    // The angle to the vertical less 90 is the slope of the path downwards: 100 degrees from
    // straight up means 10 degrees down, which the camera's own angle must match.
    EXPECT_NEAR(Math::Angle(easy, Axis::Up) - 90.0f, MainCamera::Get().VerticalAngle(), 3.0f);
    Press(Key::Space);
    EXPECT_NEAR(MeanVelocity().z / easy.z, 1.5f, 0.15f);

    // A negative pitch looks up. W and Space are still down, so the diver swims along the view
    // until the surface ends the dive.
    PitchCameraTo(-25.0f);
    ASSERT_TRUE(RunUntil([] { return State() == SwimState::SurfaceSwim; }, 15.0f));
    RunSeconds(1.0f);
    EXPECT_TRUE(Is<Swim>());
    EXPECT_NEAR(Local().Object().Up().y, 1.0f, 1e-3f);
}

TEST_F(SwimTest, OnABeachThereIsNoRoomToDiveAndTheSwimmerWadesOutAndCreepsBackIn)
{
    // It rises northwards by 12 in 100, and lies 2.5 m under the place where the swimmer falls in.
    SceneObject& beach = AddMeshGround({}, 100.0f, 20).Object();
    beach.SetPose(OpenSea + Axis::Down * 2.5f, Math::FromEuler(-6.8f, 0.0f, 0.0f));
    FallIn();
    Click();
    EXPECT_EQ(State(), SwimState::SurfaceSwim);

    Press(Key::W);
    ASSERT_TRUE(RunUntil([] { return !Is<Swim>(); }));
    // W stays down for these four seconds, so a swimmer who flickered between wading and swimming
    // at the water's edge would be caught.
    EXPECT_FALSE(RunUntil([] { return Is<Swim>(); }, 4.0f));
    EXPECT_TRUE(Is<Moving>());
    EXPECT_GT(Feet().y, SeaLevel);
    EXPECT_EQ(Rig().Movement()->Capsule().Direction(), CapsuleAxis::Y);

    Release(Key::W);
    Tap(Key::C);
    ASSERT_TRUE(Is<Crouch>());
    Press(Key::S);
    ASSERT_TRUE(RunUntil([] { return Is<Swim>(); }));
    // Entering the water has to end the crouch by itself, as nothing here releases it.
    EXPECT_FALSE(Is<Crouch>());
    RunSeconds(10.0f);
    EXPECT_FALSE(RunUntil([] { return !Is<Swim>(); }, 4.0f));
}

TEST_F(SwimTest, ALeapFallsBackInOpenWaterAndCatchesAQuayWhereverTheLastJumpWas)
{
    constexpr float QuayTop = SeaLevel + 1.6f;
    // The near face of the quay stands at z = 1110, 10 m ahead of the swimmer, and its top is 1.6
    // m above the water.
    AddMeshBlock({0.0f, QuayTop / 2.0f, OpenSea.z + 15.0f}, {20.0f, QuayTop, 10.0f});
    // A leftover height far above the scene: the leap must not judge its fall or its catch by
    // where an earlier jump began.
    Rig().GetAbility<Jump>()->StartHeight = 50.0f;
    FallIn();
    Tap(Key::LeftShift);
    EXPECT_TRUE(RunUntil([] { return NeckDepth() < -0.5f; }, 2.0f));
    EXPECT_TRUE(RunUntil([] { return State() == SwimState::SurfaceSwim; }, 2.0f));

    Press(Key::W);
    // At about 1.5 m/s the quay is reached in some seven seconds, so the swimmer does arrive but
    // must not climb without a leap.
    EXPECT_FALSE(RunUntil([] { return Is<Climbing>(); }, 10.0f));
    Release(Key::W);
    Tap(Key::LeftShift);
    ASSERT_TRUE(RunUntil([] { return Is<Climbing>(); }, 2.0f));
    RunSeconds(1.0f);
    Tap(Key::LeftShift);
    ASSERT_TRUE(RunUntil([] { return Is<Moving>(); }, 5.0f));
    EXPECT_NEAR(Feet().y, QuayTop, 0.1f);
}

TEST_F(SwimTest, ARemoteDiverStaysLevelWhereverTheLocalCameraLooks)
{
    Players::RemotePlayer& bob = AddRemote({5.0f, 0.0f, 0.0f});
    PitchCameraTo(40.0f);
    const Vec3 deep = OpenSea + Axis::Down * 5.0f;
    for (int record = 0; record < 20; ++record) {
        // The position is reported again every 0.1 s, as a steady stream would, so that the remote
        // swimmer has two seconds to settle.
        bob.StoreOnFootFullSyncData({.Position = deep, .Health = 100});
        RunSeconds(0.1f);
    }
    EXPECT_EQ(bob.Controller()->GetAbility<Swim>()->State(), SwimState::UnderwaterSwim);
    EXPECT_THAT(bob.Object().Position(), IsNear(deep, 0.3f));
    EXPECT_NEAR(bob.Object().Up().y, 1.0f, 1e-3f);
}

TEST_F(SwimTest, ADriverWhoLeavesABoatStandsOnItsDeckAndOneWhoLeavesASunkCarSwims)
{
    Boat& boat = Launch(Fleet::Dinghy, OpenSea + Axis::Right * 2.2f);
    FallIn();
    Local().PutInVehicle(boat.ID, 0);
    ASSERT_TRUE(RunUntil([&] { return boat.IsDrivenByLocalPlayer(); }, 10.0f));
    RunSeconds(2.0f);
    EXPECT_FALSE(Is<Swim>());
    Tap(Key::F);
    ASSERT_TRUE(RunUntil([] { return Is<Moving>(); }, 5.0f));
    RunSeconds(3.0f);
    EXPECT_GT(Feet().y, SeaLevel - 0.2f) << "stands on the deck";
    EXPECT_LT(Math::Angle(boat.Object().Up(), Axis::Up), 5.0f);

    Automobile& car = Spawn(Fleet::Saloon, OpenSea + Axis::Right * 30.0f);
    Local().PutInVehicle(car.ID, 0);
    // Waits until the car has taken the driver more than 4 m under, so that leaving it can only
    // end in swimming.
    ASSERT_TRUE(RunUntil([] { return Local().InVehicle() && Feet().y < SeaLevel - 4.0f; }));
    Tap(Key::F);
    EXPECT_TRUE(RunUntil([] { return Is<Swim>() && !Local().InVehicle(); }, 10.0f));
}

} // namespace
} // namespace Quarro::Testing
