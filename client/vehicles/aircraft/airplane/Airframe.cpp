/*
 * Computes the forces and torques of an aeroplane from plain numbers. `Meet` comes first in a
 * step: it condenses velocity and rotation into an `Airflow`, from which `Lift`, `Drag` and
 * `Torque` work. `GroundEffect` takes its height and speed directly.
 */
#include "client/vehicles/aircraft/airplane/Airframe.h"

#include "client/vehicles/aircraft/airplane/AirplaneInput.h"

namespace Quarro::Skyvane {
namespace {

/// Degrees beyond which a bank turns the aeroplane no faster.
constexpr float FullBank = 90.0f;

Vec3 Levelled(Vec3 direction)
{
    return Math::Normalized(Vec3(direction.x, 0.0f, direction.z));
}

} // namespace

Airflow Airframe::Meet(Vec3 velocity, Quat rotation, float maxMetersPerSecond) const
{
    const Vec3 forward = rotation * Axis::Forward;
    const Vec3 right = rotation * Axis::Right;
    // Flying backwards counts as 0 and a dive beyond the limit as the limit, so the curves are
    // read between 0 and 1. With a `maxMPH` of 120, 26.8 m/s is about 60 mph, a share of 0.5.
    const float speed = Math::Clamp(glm::dot(velocity, forward), 0.0f, maxMetersPerSecond);
    const float mph = Math::Clamp(speed * metersToMiles, 0.0f, maxMPH);
    return {.speed = speed,
            .mph = mph,
            .normalizedMPH = Math::InverseLerp(0.0f, maxMPH, mph),
            .angleOfAttack = Math::Square(glm::dot(Math::Normalized(velocity), forward)),
            .pitchAngle = Math::Angle(Levelled(forward), forward),
            .rollAngle = Math::SignedAngle(right, Levelled(right), forward)};
}

float Airframe::Lift(const Airflow& airflow, const AirplaneInput& input) const
{
    const float wings = liftCurve.Evaluate(airflow.normalizedMPH) * maxLiftPower;
    // A path 60 degrees off the nose has a cosine of 0.5, squared 0.25, so a quarter of the lift
    // is left.
    return (wings + flapLiftPower * input.FlapsNormalized()) * airflow.angleOfAttack;
}

float Airframe::Drag(const Airflow& airflow, const AirplaneInput& input) const
{
    return startDrag + airflow.speed * dragFactor + flapDragFactor * static_cast<float>(input.flaps);
}

Vec3 Airframe::Torque(const Airflow& airflow, const AirplaneInput& input) const
{
    const Vec3 controls(input.pitch * pitchSpeed, -input.yaw * yawSpeed, input.roll * rollSpeed);
    // A bank of 45 degrees gives 0.5, thus half of `rollSpeed` about the up axis. The efficiency
    // curve does not scale this part.
    const float bank = Math::Clamp(airflow.rollAngle / FullBank, -1.0f, 1.0f);
    return controls * controlSurfaceEfficiency.Evaluate(airflow.normalizedMPH) + Axis::Up * (rollSpeed * bank);
}

float Airframe::GroundEffect(float height, float groundSpeed) const
{
    const float speedShare = Math::InverseLerp(0.0f, groundEffectMaxSpeed, groundSpeed);
    // At a height of 1 m and 7.5 m/s the defaults give 100 * (3 - 1) * 0.5 = 100 N.
    return groundEffectLiftForce * (groundEffectDistance - height) * speedShare;
}

} // namespace Quarro::Skyvane
