/*
 * Flies a helicopter by forces and torques on its rigid body. OnUpdate samples the controls once
 * per frame, and OnFixedUpdate uses the stored values: it looks for ground, steps the lift, and
 * then applies the forces and the rotation. The order matters, since the lift depends on the
 * ground check and the forces on the new lift. Until OnStart has set up the rotors and the lift,
 * the fixed steps do nothing beyond the base class.
 */
#include "client/vehicles/aircraft/helicopter/HelicopterPhysics.h"

#include "client/core/helpers/F.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/vehicles/Surroundings.h"
#include "client/vehicles/aircraft/helicopter/PartControllers.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles::Controllers {
namespace {

/// The share of a sideways drift that is lost per second.
constexpr float SideDamping = 0.25f;
// The sound's pitch at full rotor speed, and what a full climb adds.
constexpr float RotorPitch = 0.85f;
constexpr float LiftPitch = 0.3f;

} // namespace

void HelicopterPhysics::UpdateLift()
{
    // Call this again after a change to the body's mass or to `AdditionalLiftThrust`, because the
    // lift's targets are derived from both.
    Lift.Carry(Body().Mass());
}

void HelicopterPhysics::SetUseInput(bool status)
{
    BaseVehicle::SetUseInput(status);
    m_UsesInput = status;
    // OnUpdate no longer refreshes these without input, so the last values would otherwise go on
    // steering.
    if (!status)
        m_LiftInput = m_YawInput = m_PitchInput = 0.0f;
}

void HelicopterPhysics::OnStart()
{
    m_Rotors = &F::GetOrAddComponent<PartControllers>(Object());
    // With the centre of mass at the lift's point, the lift carries the body without turning it.
    Body().SetCenterOfMass(m_LiftApplyPoint->LocalPosition());
    UpdateLift();
    m_Started = true;
}

void HelicopterPhysics::OnUpdate()
{
    BaseVehicle::OnUpdate();
    if (!m_UsesInput)
        return;

    m_LiftInput = MainControls::Get().Vehicle().MoveY().ReadFloat();
    m_YawInput = DeviceInput::Get().GetAxis("Horizontal");
    m_PitchInput = DeviceInput::Get().GetAxis("Vertical");
}

void HelicopterPhysics::OnFixedUpdate()
{
    BaseVehicle::OnFixedUpdate();
    if (!m_Started)
        return;

    OnSurfaceCheck();
    CalculateLift();
    ApplyForces();
    ApplyRotation();
}

void HelicopterPhysics::OnSurfaceCheck()
{
    m_OnSurface = FindSurfaceBelow(Object(), Bounds.Size().y).has_value();
}

void HelicopterPhysics::CalculateLift()
{
    // The values are matched by position, so they must keep the order of the fields in Conditions.
    Lift.Step({m_EngineState, m_OnSurface, m_LiftInput, Body().Velocity().y}, Time::Delta());
    m_Rotors->RotatePropellers(Lift.RotorSpeed());
    if (Sound) {
        // A full climb at full rotor speed gives 0.85 + 0.3 = 1.15. UpdateLift has run before the
        // first step, so the excess lift is already set when it is used as the divisor.
        Sound->Pitch = Lift.RotorSpeed() * RotorPitch + Lift.CurrentLift() * LiftPitch / Lift.ExcessLift();
        Sound->Volume = Lift.RotorSpeed();
    }
}

void HelicopterPhysics::ApplyForces() const
{
    const SceneObject& mast = *m_LiftApplyPoint;
    Body().AddForceAtPosition(mast.Up() * Lift.CurrentLift(), mast.Position());

    if (AdditionalForwardThrust > 0.0f) {
        // With the nose 30 degrees down, `Forward().y` is -0.5 and half the extra thrust pushes
        // forwards. A raised nose pushes backwards, and a level one gives nothing.
        const Vec3 push = mast.Forward() * (-AdditionalForwardThrust * mast.Forward().y);
        Body().AddForceAtPosition(push * Vec3(1.0f, upThrustFactor, 1.0f), mast.Position());
    }

    const float drift = glm::dot(Body().Velocity(), mast.Right());
    // The mass cancels out: a drift of 4 m/s to the right is slowed by 1 m/s², whatever the
    // helicopter weighs.
    Body().AddLocalForce(Axis::Left * (drift * Body().Mass() * SideDamping));
}

void HelicopterPhysics::ApplyRotation() const
{
    // The controls act on pitch and yaw only; roll gets no input and is just levelled below.
    Vec3 torque(pitchMultiplier * pitchAngle * m_PitchInput, yawAngle * rotationMultiplier * m_YawInput, 0.0f);
    // These are 0 exactly where the Euler angles x and z are. The angles themselves also read 0 a hair below it, where
    // levelling leaves them, and a helicopter in straight flight would then pitch over.
    const float noseHeight = Object().Forward().y;
    const float sideHeight = Object().Right().y;
    if (noseHeight != 0.0f && sideHeight != 0.0f) {
        // The torque grows with the sine of the tilt. For 1000 kg and a nose 10 degrees up it is
        // 0.174 * 100 * 50, or about 870.
        torque.x += noseHeight * pitchMultiplier * AutomaticStablizingAngle;
        torque.z -= sideHeight * rotationMultiplier * AutomaticStablizingAngle;
    }
    Body().AddLocalTorque(torque);
}

} // namespace Quarro::Vehicles::Controllers
