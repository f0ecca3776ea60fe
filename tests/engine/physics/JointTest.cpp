/*
 * Connects rigid bodies with hinges and configurable joints, then lets springs, motors, forces and
 * torques work on them over many physics steps. The checks compare angles, the places where
 * anchors meet, and speeds with values worked out by hand. Joints that may break are held by
 * handles, because breaking removes the component and a plain reference would dangle.
 */
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

class JointTest : public PhysicsFixture {
protected:
    static RigidBody& AddFloating(Vec3 center, Vec3 size, float mass)
    {
        RigidBody& body = AddCrate(center, size);
        // Without gravity, only the joint and the forces a test applies move the body.
        body.SetUseGravity(false);
        body.SetMass(mass);
        return body;
    }
};

TEST_F(JointTest, ASpringSwingsADoorToItsLimitAndBack)
{
    RigidBody& car = AddFloating({}, {2.0f, 1.0f, 4.0f}, 1500.0f);
    RigidBody& door = AddFloating({-0.9f, 0.0f, 0.0f}, {0.1f, 1.0f, 1.0f}, 10.0f);
    auto& hinge = door.Object().AddComponent<HingeJoint>();
    hinge.Connect({.Anchor = {0.0f, 0.0f, 0.5f}, .Axis = Axis::Up, .Limits = HingeLimits{0.0f, 70.0f}}, &car);

    // The target of 120 degrees lies beyond the limit of 70, so the spring keeps pressing the door
    // against its stop.
    hinge.SetSpring(HingeSpring{.Stiffness = 50.0f, .TargetDegrees = 120.0f});
    RunSteps(3);
    EXPECT_GT(hinge.DegreesPerSecond(), 30.0f);
    RunSeconds(1.5f);
    EXPECT_NEAR(hinge.AngleDegrees(), 70.0f, 1.0f);
    EXPECT_NEAR(door.Object().EulerAngles().y, 70.0f, 2.0f);
    // The door's centre is at x = -0.9 and its anchor 0.5 m ahead of that, so both points must
    // still coincide after the swing.
    EXPECT_THAT(door.Object().TransformPoint({0.0f, 0.0f, 0.5f}),
                IsNear(car.Object().TransformPoint({-0.9f, 0.0f, 0.5f}), 0.01f));

    // The car jumps 300 m in one go, and the door has to come along while it swings shut.
    car.SetPosition({300.0f, 0.0f, 0.0f});
    hinge.SetSpring(HingeSpring{.Stiffness = 100.0f});
    EXPECT_TRUE(RunUntil([&] { return hinge.AngleDegrees() < 0.1f; }, 0.6f));
    EXPECT_THAT(car.Position(), IsNear(Vec3(300.0f, 0.0f, 0.0f), 0.1f));
    EXPECT_THAT(door.Position(), IsNear(car.Position(), 1.0f));
}

TEST_F(JointTest, AMotorTurnsAGateThatHangsInTheWorld)
{
    RigidBody& gate = AddCrate({1.0f, 5.0f, 0.0f}, {2.0f, 1.0f, 0.1f});
    auto& hinge = gate.Object().AddComponent<HingeJoint>();
    // With no second body the gate hangs from the world at x = 0, its left edge. Two seconds at
    // -45 degrees a second turn it by -90, which takes its centre from 1 m along x to 1 m along z.
    hinge.Connect({.Anchor = Axis::Left, .Axis = Axis::Up, .Motor = HingeMotor{-45.0f, 100.0f}});
    RunSeconds(2.0f);
    EXPECT_THAT(gate.Position(), IsNear(Vec3(0.0f, 5.0f, 1.0f), 0.1f));
}

TEST_F(JointTest, ATrailerSwingsToItsLimitAndBreaksLooseUnderTooMuchForce)
{
    RigidBody& truck = AddFloating({}, Vec3(2.0f), 5000.0f);
    truck.SetKinematic(true);
    RigidBody& trailer = AddFloating({20.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 6.0f}, 1000.0f);
    const Handle<ConfigurableJoint> joint = &truck.Object().AddComponent<ConfigurableJoint>();
    joint->Connect({.ConnectedAnchor = Axis::Forward * 3.0f,
                    .Limits = AngularLimits{-10.0f, 10.0f, 110.0f, 20.0f},
                    .BreakForce = 3e5f},
                   trailer);
    int breaks = 0;
    const Subscription listener = joint->OnBreak.Subscribe([&] { ++breaks; });

    for (int step = 0; step < 200; ++step) {
        // The torque pushes steadily towards the limit, so after 200 steps, or 6 s, the trailer
        // rests against it at 110 degrees.
        trailer.AddTorque(Axis::Up * 5000.0f);
        RunSteps();
    }
    EXPECT_NEAR(trailer.Object().EulerAngles().y, 110.0f, 1.0f);
    EXPECT_THAT(trailer.Object().TransformPoint(Axis::Forward * 3.0f), IsNear(Vec3(), 0.02f));

    // 4e5 along the trailer, away from its coupling, exceeds the break force of 3e5.
    trailer.AddLocalForce(Axis::Back * 4e5f);
    RunSteps(3);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(joint);
}

TEST_F(JointTest, AMassScaleLightensTheTowAndAVanishedPartnerBreaksTheJoint)
{
    RigidBody& tower = AddFloating({}, Vec3(1.0f), 1000.0f);
    RigidBody& towed = AddFloating(Axis::Back * 2.0f, Vec3(1.0f), 1000.0f);
    const Handle<ConfigurableJoint> joint = &tower.Object().AddComponent<ConfigurableJoint>();
    joint->Connect({.Anchor = Axis::Back, .ConnectedAnchor = Axis::Forward, .MassScale = 0.5f}, towed);
    for (int step = 0; step < 100; ++step) {
        tower.AddForce(Axis::Forward * 1500.0f);
        RunSteps();
    }
    // 1500 N for 3 s is 4500 Ns. The full 2000 kg would reach 2.25 m/s, but with half of one mass
    // the pair moves like 1500 kg and reaches 3.
    EXPECT_NEAR(towed.Velocity().z, 3.0f, 0.05f);

    towed.Object().Destroy();
    RunSteps(3);
    EXPECT_FALSE(joint);
}

} // namespace
} // namespace Quarro::Testing
