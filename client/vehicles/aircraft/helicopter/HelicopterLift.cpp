#include "client/vehicles/aircraft/helicopter/HelicopterLift.h"

#include "engine/base/Math.h"

namespace Quarro::Vehicles {
namespace {

/// The share of the take-off time in which the rotor comes to idle or to rest.
constexpr float SettlingTimeShare = 0.6f;
/// Leaving the ground takes this many times as long as starting a climb.
constexpr float LiftOffTimeFactor = 3.0f;
constexpr float IdleRotorSpeed = 0.6f;

// Shares of the weight.
constexpr float IdleLift = 0.6f;
constexpr float ReadyLift = 0.55f;
constexpr float SettlingLift = 0.9f;

/// Left alone, a helicopter sinks at about this many metres per second.
constexpr float SettlingRate = 1.0f;
constexpr float ClimbInput = 0.1f;
/// Newtons within which the lift counts as reached.
constexpr float DeadBand = 10.0f;

} // namespace

void HelicopterLift::Carry(float mass)
{
    m_WeightLift = mass * Math::Gravity;
    m_ExcessLift = m_WeightLift + AdditionalLiftThrust;
    m_LessLift = m_WeightLift - AdditionalLiftThrust;
}

void HelicopterLift::Step(const Conditions& conditions, float deltaSeconds)
{
    if (!conditions.IsEngineRunning) {
        EaseRotor(0.0f, SettlingTimeShare * takeOffTime, deltaSeconds);
        EaseLift(0.0f, SettlingTimeShare * takeOffTime, deltaSeconds);
    } else if (conditions.IsOnSurface) {
        StepOnSurface(conditions.LiftInput, deltaSeconds);
    } else {
        StepInAir(conditions, deltaSeconds);
    }
}

void HelicopterLift::StepOnSurface(float liftInput, float deltaSeconds)
{
    if (liftInput > 0.0f && m_CurrentLift > ReadyLift * m_WeightLift) {
        EaseRotor(1.0f, LiftOffTimeFactor * acceleratingTime, deltaSeconds);
        EaseLift(m_ExcessLift, LiftOffTimeFactor * acceleratingTime, deltaSeconds);
    } else {
        EaseRotor(IdleRotorSpeed, SettlingTimeShare * takeOffTime, deltaSeconds);
        EaseLift(IdleLift * m_WeightLift, SettlingTimeShare * takeOffTime, deltaSeconds);
    }
}

void HelicopterLift::StepInAir(const Conditions& conditions, float deltaSeconds)
{
    m_RotorSpeed = 1.0f;
    const float input = conditions.LiftInput;
    if (input > ClimbInput && IsAwayFrom(m_ExcessLift)) {
        EaseLift(m_ExcessLift, acceleratingTime, deltaSeconds);
    } else if (input >= 0.0f && input < ClimbInput && IsAwayFrom(m_WeightLift)) {
        const float target = conditions.ClimbRate > -SettlingRate ? SettlingLift * m_WeightLift : m_WeightLift;
        EaseLift(target, std::abs(decelerationTime * (target - m_CurrentLift) / AdditionalLiftThrust), deltaSeconds);
    } else if (input < 0.0f && IsAwayFrom(m_LessLift)) {
        EaseLift(m_LessLift, decelerationTime, deltaSeconds);
    }
}

void HelicopterLift::EaseRotor(float target, float smoothSeconds, float deltaSeconds)
{
    m_RotorSpeed = Math::SmoothDamp(m_RotorSpeed, target, m_RotorRate, smoothSeconds, deltaSeconds);
}

void HelicopterLift::EaseLift(float target, float smoothSeconds, float deltaSeconds)
{
    m_CurrentLift = Math::SmoothDamp(m_CurrentLift, target, m_LiftRate, smoothSeconds, deltaSeconds);
}

bool HelicopterLift::IsAwayFrom(float target) const
{
    return std::abs(target - m_CurrentLift) > DeadBand;
}

} // namespace Quarro::Vehicles
