#include "engine/physics/WheelCollider.h"

#include "engine/async/Time.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

/// The share of its travel by which the spring gives under the body's weight.
constexpr float RestingSag = 0.5f;
/// Keeps a very short spring soft enough for the fixed step, in metres.
constexpr float ShortestSag = 0.05f;
constexpr float DampingRatio = 0.5f;
/// The most that the tyre can push along the ground for each newton of load.
constexpr float Grip = 1.0f;
/// The share of the tyre's slip that one step removes.
constexpr float SlipCorrection = 0.3f;
/// The share of its spin that a wheel in the air loses per second.
constexpr float FreeSpinDrag = 0.5f;

} // namespace

Quat WheelCollider::SteeredRotation() const
{
    return Object().Rotation() * Math::AngleAxis(SteerAngle, Axis::Up);
}

Vec3 WheelCollider::WheelPosition() const
{
    return Object().Position() - Object().Up() * m_Drop;
}

Quat WheelCollider::WheelRotation() const
{
    return SteeredRotation() * Math::AngleAxis(m_SpinRadians * Math::RadiansToDegrees, Axis::Right);
}

void WheelCollider::OnFixedUpdate()
{
    RigidBody* body = Object().GetComponentInParents<RigidBody>();
    if (!body || Radius <= 0.0f)
        return;

    // The ray starts at the top of the tyre, so that a hard landing cannot push its start under the ground.
    const Vec3 up = Object().Up();
    const Physics::Filter solids{.HitTriggers = false, .IgnoredBody = body};
    const auto ground =
        Physics::CastRay(Object().Position() + up * Radius, -up, 2.0f * Radius + SuspensionDistance, solids);
    m_IsGrounded = ground.has_value();
    m_Drop = ground ? std::max(ground->Distance - 2.0f * Radius, 0.0f) : SuspensionDistance;

    if (ground) {
        const auto wheels = static_cast<float>(body->Object().GetComponentsInTree<WheelCollider>().size());
        const float carriedMass = body->Mass() / wheels;
        const float load = SuspensionForce(*body, *ground, carriedMass);
        body->AddForceAtPosition(ground->Normal * load, ground->Point);
        ApplyGrip(*body, *ground, load, carriedMass);
    } else {
        m_SpinRate *= BrakeTorque > 0.0f ? 0.0f : std::max(1.0f - FreeSpinDrag * Time::Delta(), 0.0f);
    }
    m_SpinRadians = Math::Repeat(m_SpinRadians + m_SpinRate * Time::Delta(), 2.0f * Math::Pi);
}

float WheelCollider::SuspensionForce(const RigidBody& body, const RayHit& ground, float carriedMass) const
{
    const float stiffness = carriedMass * Math::Gravity / std::max(SuspensionDistance * RestingSag, ShortestSag);
    const float damping = 2.0f * DampingRatio * std::sqrt(stiffness * carriedMass);
    const float compression = 2.0f * Radius + SuspensionDistance - ground.Distance;
    const float closingSpeed = -glm::dot(body.PointVelocity(ground.Point), ground.Normal);
    return std::max(stiffness * compression + damping * closingSpeed, 0.0f);
}

void WheelCollider::ApplyGrip(RigidBody& body, const RayHit& ground, float load, float carriedMass)
{
    const Vec3 forward = Math::Normalized(glm::cross(SteeredRotation() * Axis::Right, ground.Normal));
    const Vec3 sideways = glm::cross(ground.Normal, forward);
    const Vec3 velocity = body.PointVelocity(ground.Point);
    const Vec3 stopping = -velocity * carriedMass * SlipCorrection / Time::Delta();

    const float brake = BrakeTorque / Radius;
    const float rolling = MotorTorque / Radius + Math::Clamp(glm::dot(stopping, forward), -brake, brake);
    const Vec3 wanted = forward * rolling + sideways * glm::dot(stopping, sideways);
    body.AddForceAtPosition(Math::ClampLength(wanted, load * Grip), ground.Point);
    m_SpinRate = glm::dot(velocity, forward) / Radius;
}

} // namespace Quarro
