/*
 * Passes the aeroplane's brake and rudder on to a wheel collider and copies the collider's pose
 * back to the visible wheel. OnStart looks the collider up; without one UpdateWheel returns early,
 * which is why Brake and Steer use it unchecked.
 */
#include "client/vehicles/aircraft/airplane/AirplaneWheel.h"

#include "client/vehicles/aircraft/airplane/AirplaneControlSurface.h"
#include "client/vehicles/aircraft/airplane/AirplaneInput.h"
#include "engine/async/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {
namespace {

/// Up to this the brake counts as released.
constexpr float BrakeSlack = 0.1f;

} // namespace

void AirplaneWheel::OnStart()
{
    m_Collider = Object().GetComponent<WheelCollider>();
}

void AirplaneWheel::InitWheel() const
{
    if (m_Collider)
        m_Collider->MotorTorque = 0.0f;
}

void AirplaneWheel::UpdateWheel(const AirplaneInput& input, bool isOpen) const
{
    if (!m_Collider)
        return;

    if (wheelObject) {
        // With the gear up the wheel keeps its last rotation and only follows the collider's
        // position.
        if (isOpen)
            wheelObject->SetRotation(m_Collider->WheelRotation());
        wheelObject->SetPosition(m_Collider->WheelPosition());
    }
    if (canBrake)
        Brake(input.brake);
    if (canSteer)
        Steer(input.yaw);
    // The surface's input is 0 with the gear down and 1 with it folded.
    if (controlSurface)
        controlSurface->SetInput(isOpen ? 0.0f : 1.0f);
}

void AirplaneWheel::Brake(float brake) const
{
    // Braking builds up gradually towards `brakeForce`, while a release takes effect at once.
    if (brake > BrakeSlack)
        m_Collider->BrakeTorque = Math::Lerp(m_Collider->BrakeTorque, brake * brakeForce, Time::Delta());
    else
        m_Collider->BrakeTorque = m_Collider->MotorTorque = 0.0f;
}

void AirplaneWheel::Steer(float yaw) const
{
    // Full rudder of 1 gives -20 degrees when inverted, 20 otherwise.
    const float target = yaw * (invertSteering ? -steerAngle : steerAngle);
    m_Collider->SteerAngle = Math::Lerp(m_Collider->SteerAngle, target, Time::Delta() * steerSmoothSpeed);
}

} // namespace Quarro::Skyvane
