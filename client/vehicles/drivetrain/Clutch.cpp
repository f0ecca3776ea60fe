/*
 * Limits the torque on its way from the engine to the transmission and back, and adds its own
 * inertia to what the engine has to turn.
 */
#include "client/vehicles/drivetrain/Clutch.h"

#include "client/core/helpers/Utils.h"
#include "client/vehicles/drivetrain/Transmission.h"

namespace Quarro::Vehicles {
namespace {

constexpr float TransmissionInertiaShare = 0.5f;
/// The clutch holds eight times the engine's peak torque.
constexpr float SlipWattsPerKilowatt = 8000.0f;

} // namespace

void Clutch::SetInertia(float inertia)
{
    m_Inertia = inertia;
    m_Transmission.SetInertia(inertia * TransmissionInertiaShare);
}

void Clutch::UpdateSlipTorque(float peakRPM, float peakPower)
{
    // 600 kW at 6000 rpm is a torque of about 955 Nm, which gives a limit near 7640 Nm.
    m_SlipTorque = peakPower * SlipWattsPerKilowatt / Utils::RPMToAngularVelocity(peakRPM);
}

float Clutch::QueryInertia() const
{
    return m_Inertia + m_Transmission.QueryInertia();
}

float Clutch::QueryAngularVelocity(float engineAngularVelocity) const
{
    return m_Transmission.QueryAngularVelocity(engineAngularVelocity);
}

float Clutch::Update(float torque, float deltaTime)
{
    float remainder = 0.0f;
    Utils::ClampWithRemainder(torque, m_SlipTorque, remainder);
    const float returned = m_Transmission.Update(torque, m_Inertia, deltaTime);
    // What the clutch could not hold is returned to the engine together with the transmission's
    // answer, and the sum is limited again in both directions.
    return Math::Clamp(remainder + returned, -m_SlipTorque, m_SlipTorque);
}

} // namespace Quarro::Vehicles
