/*
 * Builds a hinge from a Bullet constraint whose frames have their x axis along the hinge. The
 * constraint holds the anchor and the limits, while spring and motor are worked out here as
 * torques. `Drive` measures the angle and the rate before each step, adds up both torques and
 * applies the sum to the two bodies in opposite directions.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

using Physics::ToBullet;

/// The hinge turns about the x axis of its frames.
constexpr int HingeAxis = 0;

// Reads the frame as `calculateTransforms` last left it. In `Drive` the call to `AngleDegrees` has
// refreshed it by then.
btVector3 WorldAxis(const btGeneric6DofSpring2Constraint& hinge)
{
    return hinge.getCalculatedTransformA().getBasis().getColumn(HingeAxis);
}

/// The own body's inertia about the line of the hinge.
double InertiaAbout(const btGeneric6DofSpring2Constraint& hinge)
{
    const btRigidBody& body = hinge.getRigidBodyA();
    const btTransform& frame = hinge.getFrameOffsetA();
    const btVector3 axis = frame.getBasis().getColumn(HingeAxis);
    // The first term is the inertia about a parallel line through the centre of mass, the second
    // adds mass times squared distance to the hinge. A 10 kg door hinged 0.5 m from its centre
    // gains 2.5.
    return (axis * axis).dot(body.getLocalInertia()) + body.getMass() * frame.getOrigin().cross(axis).length2();
}

/// Solved for the end of the step, which keeps a stiff spring on a light door from shaking itself apart.
double SpringTorque(const HingeSpring& spring, double degrees, double rate, double inertia, double deltaSeconds)
{
    // The torque itself changes the rate and angle at the step's end, and solving for it gives the
    // divisor below. With stiffness 100, no damper, a stretch of 0.1 rad, inertia 0.01 and a step
    // of 0.02 s, a door at rest gets -10 / 5 = -2 and moves back 0.08 rad. The plain -10 would
    // throw it 0.4 rad, far past the target.
    const double stretch = (degrees - spring.TargetDegrees) * Math::DegreesToRadians;
    const double resistance = spring.Stiffness * deltaSeconds + spring.Damper;
    return -(spring.Stiffness * stretch + resistance * rate) / (1.0 + resistance * deltaSeconds / inertia);
}

double MotorTorque(const HingeMotor& motor, double rate, double inertia, double deltaSeconds)
{
    const double target = motor.TargetDegreesPerSecond * Math::DegreesToRadians;
    // The torque that reaches the target speed in one step, cut to what the motor has. From rest
    // to 90 degrees per second with inertia 2 in 0.02 s takes about 157, so a force of 50 gives
    // 50.
    const double torque = Math::Clamp<double>((target - rate) * inertia / deltaSeconds, -motor.Force, motor.Force);
    // A free-spinning motor gives nothing once the hinge outruns the target, where the torque
    // would brake it.
    return motor.FreeSpin && torque * target <= 0.0 ? 0.0 : torque;
}

} // namespace

void HingeJoint::Connect(const HingeSettings& settings, RigidBody* other)
{
    m_Settings = settings;
    if (!Physics::IsUsable(settings.Anchor) || !Physics::IsUsable(settings.Axis))
        return;

    Physics::JointLayout layout;
    layout.Other = other;
    // Turns the frame's x axis onto the chosen axis. The anchor is scaled here because the frame
    // holds only a position and a rotation.
    layout.OwnFrame = ToBullet(settings.Anchor * Object().Scale(), Math::FromToRotation(Axis::Right, settings.Axis));
    if (other) {
        const SceneObject& otherObject = other->Object();
        // Takes the own frame out to the world and into the other object's space, so that both
        // frames coincide now and the angle starts at 0.
        layout.OtherFrame = ToBullet(otherObject.Position(), otherObject.Rotation())
                                .inverseTimes(ToBullet(Object().Position(), Object().Rotation()) * layout.OwnFrame);
    }

    constexpr HingeLimits Free{.MinDegrees = 1.0f, .MaxDegrees = -1.0f};
    const HingeLimits limits = settings.Limits.value_or(Free);
    // Equal limits of 0 lock the other two axes. The hinge's own axis is free when its low limit
    // exceeds its high one, as in `Free`.
    layout.LowAngles = {limits.MinDegrees * Math::DegreesToRadians, 0.0, 0.0};
    layout.HighAngles = {limits.MaxDegrees * Math::DegreesToRadians, 0.0, 0.0};
    layout.BreakForce = settings.BreakForce;
    layout.OwnBodyFollows = true;
    Proxy().Connect(layout);
}

void HingeJoint::SetSpring(std::optional<HingeSpring> spring)
{
    m_Settings.Spring = spring;
    // `Drive` skips a sleeping body, so the new spring would go unnoticed without this.
    if (RigidBody* body = Object().GetComponent<RigidBody>())
        body->WakeUp();
}

float HingeJoint::AngleDegrees() const
{
    btGeneric6DofSpring2Constraint* hinge = Proxy().Native();
    if (!hinge)
        return 0.0f;
    // The bodies may have moved since the constraint last computed its angles. Without a
    // constraint the answer is 0.
    hinge->calculateTransforms();
    return static_cast<float>(hinge->getAngle(HingeAxis)) * Math::RadiansToDegrees;
}

float HingeJoint::DegreesPerSecond() const
{
    const btGeneric6DofSpring2Constraint* hinge = Proxy().Native();
    if (!hinge)
        return 0.0f;
    const btVector3 spin = hinge->getRigidBodyA().getAngularVelocity() - hinge->getRigidBodyB().getAngularVelocity();
    return static_cast<float>(spin.dot(WorldAxis(*hinge))) * Math::RadiansToDegrees;
}

void HingeJoint::Drive(float deltaSeconds)
{
    btGeneric6DofSpring2Constraint& hinge = *Proxy().Native();
    btRigidBody& body = hinge.getRigidBodyA();
    const double inertia = InertiaAbout(hinge);
    // A body at rest is left to sleep, and the inertia is a divisor in both torques.
    if (!body.isActive() || inertia <= 0.0)
        return;

    const double degrees = AngleDegrees();
    const double rate = DegreesPerSecond() * Math::DegreesToRadians;
    double torque = 0.0;
    if (m_Settings.Spring)
        torque += SpringTorque(*m_Settings.Spring, degrees, rate, inertia, deltaSeconds);
    if (m_Settings.Motor)
        torque += MotorTorque(*m_Settings.Motor, rate, inertia, deltaSeconds);
    // A torque that is infinite or not a number would spoil the bodies' velocities, and then their
    // poses.
    if (!std::isfinite(torque))
        return;

    body.applyTorque(WorldAxis(hinge) * torque);
    hinge.getRigidBodyB().applyTorque(WorldAxis(hinge) * -torque);
}

} // namespace Quarro
