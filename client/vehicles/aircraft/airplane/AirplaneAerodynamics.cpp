/*
 * Applies the results of `Airframe` to a rigid body. `InitAero` binds the body and the live
 * controls; after that, each `UpdateAero` measures the airflow once, and the forces, drag and
 * steering of that step work from it.
 */
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"

#include "client/vehicles/Surroundings.h"
#include "engine/async/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {
namespace {

/// Metres per second up to which the path has no direction worth following.
constexpr float SlowestAlignedSpeed = 1.0f;

} // namespace

void AirplaneAerodynamics::InitAero(RigidBody& body, const AirplaneInput& currentInput)
{
    m_Body = &body;
    m_Input = &currentInput;
    // Worked out once, so `airframe.maxMPH` has to be set before this call. 120 mph gives about
    // 53.6 m/s.
    m_MaxMetersPerSecond = airframe.maxMPH / metersToMiles;
}

void AirplaneAerodynamics::UpdateAero()
{
    if (!m_Body)
        return;

    m_Airflow = airframe.Meet(m_Body->Velocity(), Object().Rotation(), m_MaxMetersPerSecond);
    m_Body->AddForce(Object().Up() * airframe.Lift(m_Airflow, *m_Input));
    m_Body->SetDrag(airframe.Drag(m_Airflow, *m_Input));
    m_Body->SetAngularDrag(m_Airflow.speed * airframe.startAngularDrag);
    m_Body->AddLocalTorque(airframe.Torque(m_Airflow, *m_Input));
    HandleBodyTransform();
    HandleGroundEffect();
}

/// Bends the path towards the nose and, far more slowly, the nose towards the path.
void AirplaneAerodynamics::HandleBodyTransform() const
{
    if (glm::length(m_Body->Velocity()) <= SlowestAlignedSpeed)
        return;

    const float share = Time::Delta() * airframe.rBodyLerpSpeed;
    const Vec3 alongNose = Object().Forward() * m_Airflow.speed;
    // At 50 m/s, straight along the nose, with a step of 0.02 s and the default 0.03, `share` is
    // 0.0006. The path then closes 3 percent of the gap and the nose 0.06 percent.
    const Vec3 velocity = Math::Lerp(m_Body->Velocity(), alongNose, m_Airflow.speed * m_Airflow.angleOfAttack * share);
    m_Body->SetVelocity(velocity);
    m_Body->MoveRotation(Math::Slerp(m_Body->Rotation(), Math::LookRotation(velocity, Object().Up()), share));
}

void AirplaneAerodynamics::HandleGroundEffect() const
{
    if (!airframe.groundEffectEnabled)
        return;
    // The ray is no longer than `groundEffectDistance`, so the height cannot exceed it and the
    // force never turns downwards.
    if (const auto ground = Vehicles::FindSurfaceBelow(Object(), airframe.groundEffectDistance))
        m_Body->AddForce(Axis::Up * airframe.GroundEffect(ground->Distance, glm::length(m_Body->Velocity())));
}

} // namespace Quarro::Skyvane
