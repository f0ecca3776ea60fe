/*
 * Advances a wheeled vehicle by one physics step in three stages that must run in order. CacheData
 * copies poses and velocity out of the scene, UpdatePhysicsJob turns them and the inputs into
 * steering, tyre forces, wheel loads and air forces, and UpdatePhysicsMainThread applies the
 * results to the body. With a drivetrain the tyre forces are reached through the engine's update;
 * without one the job computes them wheel by wheel. The last stage also decides about sleep, and a
 * sleeping vehicle applies no forces.
 */
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"

#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

constexpr float GasThreshold = 0.1f;

// The steering aids fade in between these two speeds.
constexpr float SteeringAidsFrom = 0.5f;
constexpr float SteeringAidsWhole = 10.0f;
/// The sine of the largest steering angle is this over the speed.
constexpr float FullLockSpeed = 10.0f;
/// The steering assist leaves slides of fewer degrees alone.
constexpr float AssistedSlideAngle = 2.0f;

// A wheel is at rest below these: metres per second, and newtons that its tyre cannot supply.
constexpr float SleepVelocity = 0.2f;
constexpr float SleepForce = 0.1f;
/// In radians per second.
constexpr float SleepSpin = 0.1f;
constexpr double SecondsBeforeSleep = 1.0;

} // namespace

bool WheeledVehiclePhysics::IsGasPressing() const
{
    // A gear change counts as a released pedal. The absolute value lets reverse throttle count as
    // well.
    return !(m_Drivetrain && m_Drivetrain->Transmission.IsGearChanging()) && std::abs(ThrottleInput) > GasThreshold;
}

bool WheeledVehiclePhysics::IsGrounded() const
{
    // With no wheels this is true, as all_of is for an empty range.
    return std::ranges::all_of(Wheels, &WheelPhysics::IsGrounded);
}

float WheeledVehiclePhysics::GetBalancedValue(float value, float bias, float positionRatio)
{
    // A value of 100 with a bias of 0.6 gives 120 at the front (ratio 1) and 80 at the rear (ratio
    // 0), so the average stays 100.
    return 2.0f * value * Math::LerpUnclamped(1.0f - bias, bias, positionRatio);
}

float WheeledVehiclePhysics::GetRampBalancedValue(float value, float bias, float positionRatio)
{
    // With the same 100 and 0.6 the front is capped at 100 and the rear gets 80. Neither axle
    // exceeds the value passed in, which suits torques that are already maxima.
    return value * Math::LerpUnclamped(Math::Clamp01(2.0f * (1.0f - bias)), Math::Clamp01(2.0f * bias), positionRatio);
}

float WheeledVehiclePhysics::ComputeCombinedSlip(Vec2 tireSlip, float slipAngle)
{
    return glm::length(Vec2(tireSlip.x * std::sin(slipAngle), tireSlip.y));
}

void WheeledVehiclePhysics::CacheData()
{
    for (WheelPhysics* wheel : Wheels)
        wheel->CacheTransforms();
    // Only the pose is taken here; the axes are derived from it at the start of the job.
    m_TransformCache.position = Object().Position();
    m_TransformCache.rotation = Object().Rotation();
    m_Velocity = m_Body->Velocity();
    OnCacheData.Raise();
}

void WheeledVehiclePhysics::UpdatePhysicsJob(float deltaTime, float gravity)
{
    // Runs first so that everything below sees inputs in range. The steering input isn't clamped
    // here; its bound is the final clamp in ComputeSteerAngle.
    ClampInputs();
    m_TransformCache.UpdateAxes();
    ComputeSpeed();
    ComputeSteerAngle();

    for (WheelPhysics* wheel : Wheels) {
        wheel->UpdatePhysicsJob(deltaTime, gravity);
        wheel->UpdateSteering(m_SteerAngle);
        // No drive torque, and only the wheel's own inertia, since nothing is geared to it.
        if (!m_Drivetrain)
            ComputeTireForces(*wheel, 0.0f, wheel->BaseInertia(), deltaTime);
    }
    // The wheels have their contacts and steering by now, and their slips have to be ready before
    // ComputeWheelLoads reads them.
    if (m_Drivetrain)
        m_Drivetrain->Engine.Update(deltaTime, ThrottleInput);

    ComputeWheelLoads(gravity);
    ComputeForces();
    OnUpdateJob.Raise(deltaTime);
}

void WheeledVehiclePhysics::ClampInputs()
{
    ThrottleInput = Math::Clamp(ThrottleInput, -1.0f, 1.0f);
    BrakeInput = Math::Clamp01(BrakeInput);
    HandBrakeInput = Math::Clamp01(HandBrakeInput);
}

void WheeledVehiclePhysics::ComputeSpeed()
{
    Vec3 velocity;
    for (const WheelPhysics* wheel : Wheels)
        velocity += wheel->Velocity() / static_cast<float>(Wheels.size());

    // Only motion along the forward axis counts: 10 m/s ahead is 36, the same in reverse is -36,
    // and a pure sideways slide is 0 with an angle of 90 degrees to one side.
    m_Speed = glm::dot(velocity, m_TransformCache.forward) * KilometresPerHour;
    m_SpeedAngle =
        Math::Angle(velocity, m_TransformCache.forward) * Math::Sign(glm::dot(velocity, m_TransformCache.right));
}

void WheeledVehiclePhysics::ComputeSteerAngle()
{
    // Rises in a straight line from 0 at 0.5 km/h to 1 at 10 km/h; at 5.25 it is 0.5.
    const float aid = Math::InverseLerp(SteeringAidsFrom, SteeringAidsWhole, m_Speed);
    float angle = MaxSteerAngle * SteerInput;
    if (SteeringLimit) {
        // The lock shrinks with the speed, but always leaves enough to steer into a slide.
        const float divisor = aid * m_Speed * SteeringLimitRatio;
        const float standingSine = m_Speed >= 0.0f ? 1.0f : 0.0f;
        // At 20 km/h with a ratio of 1 the sine is 10 / 20, so the limit is 30 degrees. The zero
        // divisor is handled apart: standing or creeping forward gives a sine of 1, which is 90
        // degrees and no limit in practice.
        const float sine = divisor == 0.0f ? standingSine : Math::Clamp01(FullLockSpeed / divisor);
        const float limit = std::max(std::asin(sine) * Math::RadiansToDegrees, std::abs(m_SpeedAngle));
        angle = Math::Clamp(angle, -limit, limit);
    }
    // The last factor grows from 0 to 1 between slides of 2 and 3 degrees, so the aid doesn't jump
    // in. At full aid and a ratio of 0.5, a slide of 2.5 degrees adds 0.625.
    if (SteeringAssist)
        angle += aid * m_SpeedAngle * SteeringAssistRatio * Math::Clamp01(std::abs(m_SpeedAngle) - AssistedSlideAngle);
    // Needed after the assist, which can push the angle past the lock.
    m_SteerAngle = Math::Clamp(angle, -MaxSteerAngle, MaxSteerAngle);
}

void WheeledVehiclePhysics::ComputeTireForces(WheelPhysics& wheel, float torque, float inertia, float deltaTime) const
{
    const float friction = GetBalancedValue(TireFriction, TireFrictionBalance, wheel.PositionRatio);
    // ChooseTorque also sets the wheel's input and brake marks, so it has to run before
    // UpdateTireForces. In the air the friction is zero but the torque remains, so the wheel can
    // still spin up or be braked.
    const TireDemand demand{.Torque = ChooseTorque(wheel, torque),
                            .Inertia = inertia,
                            .Friction = wheel.IsGrounded() ? friction : 0.0f,
                            .CorneringStiffness = CorneringStiffness,
                            .RollingResistance = RollingResistance,
                            .TractionControl = TractionControl,
                            .BrakeAssist = BrakeAssist};
    wheel.UpdateTireForces(demand, DefaultGroundGrip, DefaultGroundDrag, deltaTime);
    if (wheel.IsGrounded())
        wheel.ComputeSidewaysForceAppPoint(AntiRoll, HandlingBias, m_VehicleFrame.FrontPosition,
                                           m_VehicleFrame.RearPosition);
}

float WheeledVehiclePhysics::BrakeInputOf(const WheelPhysics& wheel) const
{
    // The stronger of the two counts and they don't add up: 0.5 on the pedal and 0.8 on the hand
    // brake give 0.8.
    return std::max(wheel.CanBrake ? BrakeInput : 0.0f, wheel.CanHandBrake ? HandBrakeInput : 0.0f);
}

/// Decides whether the wheel drives or brakes, marks it so, and gives the torque for that.
float WheeledVehiclePhysics::ChooseTorque(WheelPhysics& wheel, float driveTorque) const
{
    // With both pedals up this comes to a light brake, which is all that a trailer ever has.
    float input = -RollingResistance;
    if (m_Drivetrain) {
        const float throttle = wheel.CanDrive ? std::abs(ThrottleInput) : 0.0f;
        // The scaling keeps the result within -1 and 1. With a resistance of 0.05, full throttle
        // gives -0.05 + 1.05 = 1, and a full brake gives -0.05 - 0.95 = -1.
        input += throttle * (1.0f + RollingResistance) - BrakeInputOf(wheel) * (1.0f - RollingResistance);
        // Forward throttle overrides the brakes unless the gear ratio is negative: a negative
        // input becomes 0, also on wheels that aren't driven.
        if (ThrottleInput > 0.0f && m_Drivetrain->Transmission.GearRatio() >= 0.0f)
            input = std::max(input, 0.0f);
    }

    wheel.FinalInput = std::abs(input);
    wheel.IsBraking = input < 0.0f || !m_Drivetrain;
    wheel.IsHandBraking = wheel.IsBraking && m_Drivetrain && wheel.CanHandBrake && HandBrakeInput > BrakeInput;
    // This torque isn't scaled by the input, so a hand brake pulled harder than the pedal acts in
    // full.
    if (wheel.IsHandBraking)
        return GetRampBalancedValue(MaxHandBrakeForce, BrakeBalance, wheel.PositionRatio);
    if (wheel.IsBraking)
        return wheel.FinalInput * GetRampBalancedValue(MaxBrakeForce, BrakeBalance, wheel.PositionRatio);

    // The drive torque may be negative, as in reverse. The input isn't negative by this point, so
    // the direction comes from the share alone.
    const float share = GetRampBalancedValue(driveTorque, DriveBalance, wheel.PositionRatio);
    return ComputeDriveForce(share * input, std::abs(share));
}

float WheeledVehiclePhysics::ComputeDriveForce(float demandedForce, float maxForce) const
{
    // Torque against the throttle, such as engine braking, passes without a limit.
    if (ThrottleInput * demandedForce < 0.0f)
        return demandedForce;

    const float topSpeed = m_Speed >= 0.0f ? MaxSpeedForward : MaxSpeedReverse;
    if (std::abs(m_Speed) < topSpeed)
        return Math::Clamp(demandedForce, -maxForce, maxForce);

    // With a limit of 180, a speed of 198 gives -0.1 of the maximum. In reverse the sign flips, so
    // the push is forwards.
    const float pushBack = Math::Sign(m_Speed) * std::max(1.0f - std::abs(m_Speed) / topSpeed, -1.0f) * maxForce;
    // Beyond the limit a demand that slows the vehicle is added to the push, while one that would
    // speed it up is dropped.
    const bool slowsDown = demandedForce * m_Speed < 0.0f;
    return slowsDown ? Math::Clamp(pushBack + demandedForce, -maxForce, maxForce) : pushBack;
}

void WheeledVehiclePhysics::ComputeWheelLoads(float gravity)
{
    for (WheelPhysics* wheel : Wheels) {
        // The share of the weight if all wheels carried the same: 1500 kg on four wheels at 9.81
        // is about 3679 newtons. A ratio of 1 means just that load. Below it a wheel's slip counts
        // for less, above it for no more.
        const float evenLoad = m_Mass * std::abs(gravity) / static_cast<float>(Wheels.size());
        wheel->DownforceRatio = wheel->Hit().Force / evenLoad;
        wheel->CombinedTireSlip =
            ComputeCombinedSlip(wheel->TireSlip(), wheel->SlipAngle()) * Math::Clamp01(wheel->DownforceRatio);
    }
}

void WheeledVehiclePhysics::ComputeForces()
{
    const Vec3 direction = Math::Normalized(m_Velocity);
    const float speedSquared = Math::LengthSquared(m_Velocity);
    m_DragForce = -direction * (speedSquared * AeroDrag);
    // Scaled by how far the motion points forward: nothing in a sideways slide, and an upward
    // force in reverse.
    m_LoadForce = -m_TransformCache.up * (speedSquared * AeroDownforce * glm::dot(direction, m_TransformCache.forward));
    // In the vehicle's own space; the main-thread stage turns it into a world position.
    m_AeroForcePoint = {0.0f, m_CenterOfMass.y, m_VehicleFrame.Along(AeroBalance)};
}

void WheeledVehiclePhysics::UpdatePhysicsMainThread(double time)
{
    // Without wheels the vehicle is a plain body, and sleeps like one.
    if (Wheels.empty())
        return;

    // Comes before the check of m_IsActive, which it may change. The gearbox runs even during
    // sleep, and a gear it engages makes IsBusy true in the next step, which wakes the vehicle.
    UpdateSleep(time);
    if (m_Drivetrain)
        m_Drivetrain->Transmission.GearBox();
    if (!m_IsActive)
        return;

    bool touchesGround = false;
    for (WheelPhysics* wheel : Wheels) {
        if (wheel->IsGrounded()) {
            wheel->ApplyForces(UseForce);
            touchesGround = true;
        }
    }
    if (UseForce) {
        const Vec3 point = m_TransformCache.position + m_TransformCache.rotation * m_AeroForcePoint;
        // Downforce needs at least one wheel on the ground; drag also acts in the air.
        m_Body->AddForceAtPosition(touchesGround ? m_DragForce + m_LoadForce : m_DragForce, point);
    }
    OnUpdateMainThread.Raise();
}

bool WheeledVehiclePhysics::IsBusy() const
{
    const auto isWorking = [](const WheelPhysics* wheel) {
        const Vec2 shortfall = glm::abs(wheel->LocalRigForce() - wheel->TireForce());
        return std::max(shortfall.x, shortfall.y) > SleepForce || glm::length(wheel->LocalVelocity()) > SleepVelocity;
    };
    const bool isInGear = m_Drivetrain && m_Drivetrain->Transmission.Gear() != Transmission::Neutral;
    // Sleep would stop a door in the middle of its swing.
    const auto isSwinging = [](const Handle<RigidBody>& body) {
        // A handle may be empty when its body is gone, and then counts as still.
        return body && glm::length(body->AngularVelocity()) > SleepSpin;
    };
    return isInGear || std::ranges::any_of(Wheels, isWorking) || std::ranges::any_of(AttachedBodies, isSwinging);
}

void WheeledVehiclePhysics::UpdateSleep(double now)
{
    // A body that is awake while the vehicle believes it sleeps was woken from outside. That
    // counts as activity, even if the wheels are at rest.
    const bool wasDisturbed = !m_IsActive && !m_Body->IsSleeping();
    if (wasDisturbed || IsBusy())
        m_LastActiveTime = now;
    // Last busy at 12.0, the vehicle sleeps from 13.0 on.
    SetAwake(!AllowedSleep || now - m_LastActiveTime < SecondsBeforeSleep);
}

void WheeledVehiclePhysics::SetAwake(bool isAwake)
{
    // Acts only on a change, so the bodies aren't woken or put to sleep again in each step.
    if (std::exchange(m_IsActive, isAwake) == isAwake)
        return;

    const auto change = isAwake ? &RigidBody::WakeUp : &RigidBody::Sleep;
    // Waking during a network pause leaves gravity off; the end of that pause switches it on.
    m_Body->SetUseGravity(isAwake && UseForce);
    std::invoke(change, *m_Body);
    for (const Handle<RigidBody>& body : AttachedBodies) {
        if (body)
            std::invoke(change, *body);
    }
}

} // namespace Quarro::Vehicles
