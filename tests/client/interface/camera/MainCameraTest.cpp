/*
 * Drives the main camera frame by frame and checks where it ends up. A single dummy component
 * serves as both the followed target and the framed vehicle, and tests change its speed and shape
 * directly between frames. Mouse and key input is injected through the window, so it takes effect
 * only as frames run. Most tests start by snapping the camera into place behind the target, which
 * rests at the origin facing along positive z.
 */
#include "client/interface/camera/MainCamera.h"

#include "client/core/Game.h"
#include "client/interface/camera/ICameraTarget.h"
#include "client/interface/camera/IFramedVehicle.h"
#include "engine/render/Camera.h"
#include "tests/client/core/input/InputFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

using testing::FloatNear;

// The speed and shape are read afresh on each call, so a test can simply assign them. A new length
// is also announced by raising OnLengthChanged, as the framing test does.
struct Dummy final : Component, ICameraTarget, IFramedVehicle {
    SceneObject& Transform() const override { return Object(); }
    Vec3 Velocity() const override { return Speed; }
    bool AllowedRecentering() const override { return true; }
    VehicleFraming Framing() const override { return Shape; }
    void OnDestroy() override { OnDestroyed.Raise(); }

    Vec3 Speed;
    VehicleFraming Shape{.Length = 5.0f, .Height = 1.4f, .IsDrivenByLocalPlayer = true};
};

class CameraRig : public InputFixture {
protected:
    Vec3 Forward() const { return m_Rig.Object().Forward(); }
    // Folds the angle into a signed turn from zero, so 350 degrees reads as -10. Close to half a
    // turn the sign may go either way.
    float Yaw() const { return Math::DeltaAngle(0.0f, m_Rig.Object().EulerAngles().y); }

    // Skips the easing that SetTarget alone would start, then runs frames so that the pose is
    // applied. Following again also discards an earlier mouse turn and brings the yaw back to
    // zero.
    void Follow(CameraMode mode)
    {
        m_Rig.SetTarget(m_Target, mode);
        m_Rig.InstantTargetUpdate();
        RunFrames();
    }

    // Scales each movement by the frame's length, so the total does not depend on the frame rate.
    // At 300 pixels per second for 2 seconds, 60 frames of 10 pixels and 240 frames of 2.5 pixels
    // both add up to 600.
    void MoveMouse(const Vec2& pixelsPerSecond, float seconds, float frameSeconds = FrameSeconds)
    {
        for (int frame = 0; frame < Math::RoundToInt(seconds / frameSeconds); ++frame) {
            m_Window.Inject(MouseMoveEvent{.Delta = pixelsPerSecond * frameSeconds});
            RunFrames(1, frameSeconds);
        }
    }

    PhysicsWorld m_Physics;
    MainCamera& m_Rig = SceneObject::Create("Camera").AddComponent<MainCamera>();
    Dummy& m_Target = SceneObject::Create("Target").AddComponent<Dummy>();
};

TEST_F(CameraRig, EasesInBehindAPedAndLetsGoWhenItIsDestroyed)
{
    std::vector<CameraMode> changes;
    const auto listening =
        m_Rig.OnChangeTarget.Subscribe([&](CameraMode mode, SceneObject*) { changes.push_back(mode); });
    m_Target.Object().SetPose({10, 0, 0}, Math::FromEuler(0, 90, 0));
    m_Rig.SetTarget(m_Target, CameraMode::Ped);
    RunFrames();
    // The first step reaches only x = 0.24. The resting place is x = 6, four units behind a target
    // that stands at 10 and faces along positive x.
    EXPECT_NEAR(m_Rig.Position().x, 10.0f - 9.76f, 0.01f);
    RunSeconds(3.0f);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(6, 1.7f, 0)));
    EXPECT_THAT(Forward(), IsNear(Axis::Right));

    m_Target.Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(m_Rig.Target(), nullptr);
    EXPECT_THAT(changes, testing::ElementsAre(CameraMode::Ped, CameraMode::None));

    Game::OnReset.Raise();
    RunFrames();
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(33, 90, 582)));
    EXPECT_THAT(m_Rig.Object().EulerAngles(), IsNear(Vec3(5, 183, 0), 0.01f));
}

TEST_F(CameraRig, TheMouseTurnsItAlikeAtAnyFrameRateAndPitchStopsAtSeventyDegrees)
{
    for (const float frameSeconds : {1.0f / 30.0f, 1.0f / 120.0f}) {
        Follow(CameraMode::Ped);
        MoveMouse({300, 0}, 2.0f, frameSeconds);
        EXPECT_NEAR(Yaw(), 86.0f, 1.5f);
    }
    MoveMouse({0, 3000}, 1.0f);
    // Compared exactly, because the angle has to stop on the limit and not merely near it.
    EXPECT_EQ(m_Rig.VerticalAngle(), 70.0f) << "pulling the mouse back looks down";

    Follow(CameraMode::Ped);
    m_Rig.Input().Enabled = false;
    MoveMouse({300, 0}, 1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
}

TEST_F(CameraRig, WallsPullItForwardButVehiclesOnlyKeepItOutOfThemselves)
{
    // The block is 1 deep and centred at z = -2, so its near face is at -1.5. The camera, which
    // would rest at -4, stops 0.1 in front of that face.
    SceneObject& block = AddBlock({0, 1.7f, -2}, {4, 4, 1}).Object();
    Follow(CameraMode::Ped);
    EXPECT_NEAR(m_Rig.Position().z, -1.4f, 0.03f);

    // As a vehicle the same block may stand between camera and target: it ends at z = -2.5, so the
    // camera at -4 is outside it.
    block.SetLayer(Layer::Vehicle);
    RunFrames();
    EXPECT_NEAR(m_Rig.Position().z, -4.0f, 0.01f);
    // Now the block spans -4.5 to -3.5 and would contain the camera, which moves out to 0.1 before
    // the near face.
    block.SetPosition({0, 1.7f, -4});
    RunFrames();
    EXPECT_NEAR(m_Rig.Position().z, -3.4f, 0.03f);
}

TEST_F(CameraRig, AVehicleIsFramedByItsLengthAndItsSpeed)
{
    Follow(CameraMode::Vehicle);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(0, 0.7f, -7.25f)));
    EXPECT_EQ(m_Rig.GetMinDistance(), 5.5f);
    EXPECT_EQ(m_Rig.GetMaxDistance(), 8.5f);

    m_Target.Speed = {0, 0, 40};
    RunSeconds(4.0f);
    EXPECT_NEAR(m_Rig.RenderCamera().FieldOfView, 55.0f, 0.01f);
    EXPECT_NEAR(glm::distance(m_Rig.Position(), Vec3(0, 0.7f, 0)), 8.0f, 0.01f);
    EXPECT_NEAR(m_Rig.VerticalAngle(), 8.0f, 0.1f);

    // The driver flag is left at its default here. The speed is still 40, yet the field of view
    // returns from 55 to 45.
    m_Target.Shape = {.Length = 10.0f};
    m_Target.OnLengthChanged.Raise();
    RunFrames();
    EXPECT_NEAR(m_Rig.Distance, 12.5f, 1e-4f);
    EXPECT_EQ(m_Rig.RenderCamera().FieldOfView, 45.0f) << "a passenger's view does not widen";
}

TEST_F(CameraRig, RecentresThreeSecondsAfterALookOnlyWhileMovingAndBackwardsWhenReversing)
{
    Follow(CameraMode::Vehicle);
    m_Target.Speed = {0, 0, 5};
    MoveMouse({400, 0}, 1.0f);
    // Stops just short of the three seconds, so the turn made with the mouse must still be there.
    RunSeconds(2.9f);
    const float turned = Yaw();
    EXPECT_GT(turned, 45.0f);

    // The wait is over by now, but 0.2 is too slow to count as moving, so the yaw holds.
    m_Target.Speed = {0, 0, 0.2f};
    RunSeconds(2.0f);
    EXPECT_THAT(Yaw(), FloatNear(turned, 0.01f));
    m_Target.Speed = {0, 0, 5};
    RunSeconds(3.0f);
    EXPECT_THAT(Yaw(), FloatNear(0.0f, 0.5f));
    m_Target.Speed = {0, 0, -5};
    RunSeconds(3.0f);
    // Facing backwards may read as 180 or -180, hence the absolute value.
    EXPECT_THAT(std::abs(Yaw()), FloatNear(180.0f, 0.5f));
}

TEST_F(CameraRig, AFixedViewStaysAndFreezesTheFollowingUntilItIsGivenBack)
{
    Follow(CameraMode::Ped);
    m_Rig.SetPosition({1, 2, 3});
    // Looking at the camera's own position gives no direction, and the view is expected to face
    // along positive x. The NAN position that follows must leave the earlier one in place.
    m_Rig.SetLookPosition({1, 2, 3});
    m_Rig.SetPosition({NAN, 0, 0});
    RunFrames();
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(Forward(), IsNear(Axis::Right));
    EXPECT_EQ(m_Rig.Mode(), CameraMode::Ped);

    m_Rig.SetTarget(m_Target, CameraMode::Vehicle);
    RunSeconds(2.0f);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(0, 1.7f, -4)));
}

TEST_F(CameraRig, EachLaneMovesByItsOwnModeAndTime)
{
    m_Rig.InterpolatePosition({0, 0, 0}, {100, 0, 0}, 2000, CameraInterpolateMode::Cut);
    m_Rig.InterpolateLookPosition({0, 0, 50}, {100, 0, 50}, 1000, CameraInterpolateMode::Move);
    // These frames cover a quarter of the position's 2000 ms and half of the look point's 1000 ms.
    // With t = 0.25, 3t² - 2t³ is 0.15625, which puts the position at 15.625 while the look point
    // is at x = 50.
    RunFrames(50);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(15.625f, 0, 0), 0.01f));
    EXPECT_THAT(Forward(), IsNear(glm::normalize(Vec3(50 - 15.625f, 0, 50))));
    RunSeconds(2.0f);
    EXPECT_EQ(m_Rig.Position(), Vec3(100, 0, 0));
    EXPECT_THAT(Forward(), IsNear(Axis::Forward));

    // A duration of zero goes straight to the end point, and the finished position lane is not
    // disturbed.
    m_Rig.InterpolateLookPosition({}, {100, 0, -9}, 0, CameraInterpolateMode::Cut);
    RunFrames();
    EXPECT_EQ(m_Rig.Position(), Vec3(100, 0, 0));
    EXPECT_THAT(Forward(), IsNear(Axis::Back));
}

TEST_F(CameraRig, FliesAlongItsOwnAxesAndTenTimesAsFastWithTheJumpKey)
{
    m_Rig.SetLookPosition(Axis::Right);
    m_Rig.SetMode(CameraMode::Fly);
    Press(Key::W);
    Press(Key::Q);
    // Each held key contributes its full 10 units; the diagonal is not shortened.
    RunFrames(100);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(10, 10, 0), 0.05f));
    Release(Key::Q);
    // W is still held, so the next 100 units are along x only and the height stays at 10.
    Press(Key::LeftShift);
    RunFrames(100);
    EXPECT_THAT(m_Rig.Position(), IsNear(Vec3(110, 10, 0), 0.05f));
}

} // namespace
} // namespace Quarro::Testing
