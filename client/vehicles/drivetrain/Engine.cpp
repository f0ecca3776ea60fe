/*
 * Each update makes torque from the throttle, sends it through the clutch to the wheels, and moves
 * the engine's speed by what comes back. The speed and the limiter's state that one update leaves
 * behind are the input of the next. The setters pass the red line, the power and the inertia on to
 * the clutch and the transmission, which derive their own limits from them.
 */
#include "client/vehicles/drivetrain/Engine.h"

#include "client/core/helpers/Utils.h"
#include "client/vehicles/drivetrain/Clutch.h"
#include "client/vehicles/drivetrain/Transmission.h"

namespace Quarro::Vehicles {
namespace {

// Shares of the red line.
constexpr double IdleShare = 0.15;
constexpr float OverRevShare = 1.05f;

constexpr float ClutchInertiaShare = 0.4f;
constexpr float LimitedLossShare = 0.25f;
constexpr float WattsPerKilowatt = 1000.0f;

} // namespace

// Must run with a positive value before the first `Update`, which divides by the red line. 6000
// rpm gives an idle speed of 900.
void Engine::SetMaximumRPM(int rpm)
{
    m_MaxEngineRPM = rpm;
    m_IdleEngineRPM = Math::RoundToInt(static_cast<float>(rpm * IdleShare));
    m_IdleAngularVelocity = Utils::RPMToAngularVelocity(static_cast<float>(m_IdleEngineRPM));
    m_RevLimiterAngularVelocity = Utils::RPMToAngularVelocity(static_cast<float>(rpm));
    m_AngularVelocity = m_IdleAngularVelocity;
    m_Clutch.Transmission().OnUpdateMaximumRPM(rpm);
    m_Clutch.UpdateSlipTorque(static_cast<float>(rpm), m_MaxPower);
}

void Engine::SetPower(float power)
{
    m_MaxPower = power;
    m_Clutch.UpdateSlipTorque(static_cast<float>(m_MaxEngineRPM), power);
}

void Engine::SetInertia(float inertia)
{
    m_Inertia = inertia;
    m_Clutch.SetInertia(inertia * ClutchInertiaShare);
}

void Engine::Update(float deltaTime, float throttle)
{
    // Has to come first, as the torque depends on it. The sign is dropped because the gear ratio
    // decides the direction.
    m_ThrottlePosition = m_Clutch.Transmission().IsGearChanging() ? 0.0f : std::abs(throttle);
    const Torques torques = CalculateTorque(deltaTime);
    // The reaction is subtracted here and added to the engine below: what slows the engine drives
    // the wheels.
    const float returnedTorque = m_Clutch.Update(torques.Generated - torques.Reaction, deltaTime);
    CalculateAngularVelocity(torques, returnedTorque, deltaTime);
    UpdateRevLimiter(deltaTime);
}

Engine::Torques Engine::CalculateTorque(float deltaTime) const
{
    const float drivetrainInertia = m_Clutch.QueryInertia();
    const float drivetrainSpeed = m_Clutch.QueryAngularVelocity(m_AngularVelocity);
    const float totalInertia = drivetrainInertia + m_Inertia;
    // The mean of both speeds, weighted by inertia. An engine of 0.2 kg·m² at 400 rad/s on a
    // drivetrain of 0.6 at 200 would settle at 250, so its reaction is negative.
    const float sharedSpeed =
        drivetrainInertia / totalInertia * drivetrainSpeed + m_Inertia / totalInertia * m_AngularVelocity;
    return {
        CalculateGeneratedTorque(m_AngularVelocity, m_PercentRPM, m_ThrottlePosition, m_MaxPower, m_RevLimiterActive),
        (sharedSpeed - m_AngularVelocity) * m_Inertia / deltaTime, totalInertia};
}

void Engine::CalculateAngularVelocity(const Torques& torques, float returnedTorque, float deltaTime)
{
    m_AngularVelocity += (torques.Generated + returnedTorque + torques.Reaction) / torques.TotalInertia * deltaTime;
    // The lower bound keeps the engine from stalling, and the upper one leaves room above the red
    // line for the limiter to trip.
    m_AngularVelocity =
        Math::Clamp(m_AngularVelocity, m_IdleAngularVelocity, m_RevLimiterAngularVelocity * OverRevShare);
    m_PercentRPM = Math::Clamp01(m_AngularVelocity / m_RevLimiterAngularVelocity);
}

void Engine::UpdateRevLimiter(float deltaTime)
{
    // In steps of 0.02 s the limiter ends with the second step after it tripped, and can trip
    // again one step later at the earliest.
    if (m_RevLimiterActive) {
        m_RevLimiterTime -= deltaTime;
        m_RevLimiterActive = m_RevLimiterTime >= 0.0f;
    } else if (m_AngularVelocity >= m_RevLimiterAngularVelocity) {
        m_RevLimiterActive = true;
        m_RevLimiterTime = m_RevLimiterCutoffDuration;
        OnRevLimiterActivate.Raise();
    }
}

float Engine::CalculateGeneratedTorque(float angularVelocity, float percentRPM, float throttle, float maxPower,
                                       bool revLimiter)
{
    const float lossShare = revLimiter ? m_LossPercent * LimitedLossShare : m_LossPercent;
    // For 600 kW at half the red line, full throttle gives 405 - 105 = 300 kW, and a released
    // pedal gives -52.5.
    const float loss = -lossShare * percentRPM * maxPower * Math::Clamp01(throttle + 0.5f);
    return PowerToTorque(angularVelocity, (1.0f + m_LossPercent) * maxPower * percentRPM * throttle + loss);
}

float Engine::PowerToTorque(float angularVelocity, float powerInKW)
{
    // Below 1 rad/s the divisor is 1, so the torque stays finite at a standstill.
    return powerInKW * WattsPerKilowatt / (std::abs(angularVelocity) < 1.0f ? 1.0f : angularVelocity);
}

} // namespace Quarro::Vehicles
