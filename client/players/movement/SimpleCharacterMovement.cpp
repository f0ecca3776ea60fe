/*
 * Steers a simulated capsule by setting its velocity in each physics step. The step probes the
 * ground, adds the forces gathered since the last one to a velocity that is kept here and not read
 * back from the body, bends the result along the ground and hands it over. Rotation waits as a
 * pending value until physics is done. `MainUpdate` therefore belongs before the physics step and
 * `LastFixedUpdate` after it.
 */
#include "client/players/movement/SimpleCharacterMovement.h"

#include "client/core/helpers/Vector3Ex.h"
#include "client/players/rig/LayerManager.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quarro {

namespace {

constexpr float Mass = 500.0f;
/// Probes start this far above their origin, so that they find ground which the capsule touches or has sunk into.
constexpr float BackstepDistance = 0.05f;
constexpr float MinCastDistance = 0.01f;
/// The steepest ground, in degrees, that is walkable when the sphere finds it, and when only the ray does.
constexpr float SphereGroundLimit = 89.0f;
constexpr float RayGroundLimit = 60.0f;
constexpr float SleepSpeed = 0.01f;

/// Takes out of a velocity what is left of a one-update part, without ever reversing it.
Vec3 Without(Vec3 velocity, Vec3 applied)
{
    // Each axis stands alone: 5 with 3 applied leaves 2, 2 with 3 applied leaves 0, and -1 with 3
    // applied stays -1.
    for (int axis = 0; axis < 3; ++axis) {
        if (velocity[axis] * applied[axis] > 0.0f)
            velocity[axis] = Math::MoveTowards(velocity[axis], 0.0f, std::abs(applied[axis]));
    }
    return velocity;
}

} // namespace

void SimpleCharacterMovement::OnCreate()
{
    m_Body = Object().GetComponent<RigidBody>();
    m_Body->SetAngularDrag(0.0f);
    m_Body->SetMass(Mass);
    m_Body->SetUseGravity(false);
    m_Capsule = &Object().AddComponent<CapsuleCollider>();
    m_Capsule->SetSurfaceMaterial(
        std::make_shared<PhysicsMaterial>(PhysicsMaterial{.Name = "Frictionless",
                                                          .StaticFriction = 0.0f,
                                                          .DynamicFriction = 0.0f,
                                                          .FrictionCombine = CombineMode::Multiply}));
}

void SimpleCharacterMovement::OnEnable()
{
    // Must agree with the kinematic flag set below, because `HandOverVelocity` touches that flag
    // only when the sleeping state changes.
    m_Sleeping = false;
    m_PendingRotation.reset();
    m_Body->SetKinematic(false);
    m_Body->SetInterpolated(true);
    // What it moves, above all its turn after each step, then waits for the poses of the frame, which a crowd's bodies
    // show side by side.
    m_Body->SetDefersMoves(true);
    m_Body->SetConstraints(BodyConstraints::FreezeRotation);
}

void SimpleCharacterMovement::OnDisable()
{
    // Whoever moves the body now, such as a seat, shows it at once.
    if (m_Body)
        m_Body->SetDefersMoves(false);
}

void SimpleCharacterMovement::MainUpdate()
{
    DetectGround();
    ComposeVelocity();
    SnapToGround();
    HandOverVelocity();
}

void SimpleCharacterMovement::LastFixedUpdate()
{
    constexpr float SmallestTurn = 0.01f;
    if (!IsLive() || !m_PendingRotation)
        return;
    // A still body is not disturbed for a tiny turn. The turn stays pending, so turns built on
    // `Rotation()` add up until they pass the limit.
    if (m_Sleeping && Math::Angle(*m_PendingRotation, m_Body->Rotation()) < SmallestTurn)
        return;
    m_Body->MoveRotation(*std::exchange(m_PendingRotation, std::nullopt));
}

void SimpleCharacterMovement::SetCastDistance(float distance)
{
    m_CastDistance = std::max(distance, MinCastDistance);
}

void SimpleCharacterMovement::AddForce(Vec3 force, ForceMode forceMode)
{
    // With the mass of 500, `Force` 5000 adds 0.2 m/s over a step of 0.02 s, while `Impulse` 5000
    // adds 10 m/s at once.
    const bool dependsOnMass = forceMode == ForceMode::Force || forceMode == ForceMode::Impulse;
    const bool isPerSecond = forceMode == ForceMode::Force || forceMode == ForceMode::Acceleration;
    (isPerSecond ? m_PendingForces : m_PendingImpulses) += dependsOnMass ? force / m_Body->Mass() : force;
}

void SimpleCharacterMovement::SetPosition(Vec3 position, bool /*updateGround*/)
{
    m_Body->SetPosition(position);
}

FindGroundResult SimpleCharacterMovement::FindGround(Vec3 position, float maxDistance) const
{
    const GroundHit ground = Probe(position, maxDistance);
    FindGroundResult result;
    result.HitGround = ground.IsOnGround;
    result.IsWalkable = ground.IsValidGround;
    result.Distance = ground.GroundDistance;
    return result;
}

void SimpleCharacterMovement::SetStepOffset(float stepOffset)
{
    m_StepOffset = std::max(stepOffset, 0.0f);
}

void SimpleCharacterMovement::SetDimensions(float radius, float height, float heightOffset)
{
    m_Capsule->SetRadius(radius);
    m_Capsule->SetHeight(height);
    // Puts the capsule's lowest point at the origin plus the offset: radius 0.35 and height 1.8
    // give a centre at 0.9. A height below the diameter counts as the diameter.
    m_Capsule->SetCenter(Axis::Up * (std::max(2.0f * std::max(radius, 0.0f), height) / 2.0f + heightOffset));
    m_ReferenceCastDistance = radius;
}

LayerMask SimpleCharacterMovement::CollisionLayers() const
{
    return LayerManager::CharacterObstacles;
}

GroundHit SimpleCharacterMovement::Probe(Vec3 position, float distance) const
{
    const Vec3 up = Up();
    const float radius = m_Capsule->Radius();
    const float halfAxis = std::max(m_Capsule->Height() / 2.0f - radius, 0.0f);
    const Vec3 bottomSphere = position + m_Body->Rotation() * (m_Capsule->Center() - Axis::Up * halfAxis);
    const Vec3 start = bottomSphere + up * BackstepDistance;
    const float length = distance + BackstepDistance;
    const Physics::Filter filter{.Layers = CollisionLayers(), .HitTriggers = false, .IgnoredBody = m_Body.Get()};

    std::optional<RayHit> hit = Physics::Cast(Physics::Sphere{start, radius}, -up, length, filter);
    float limit = SphereGroundLimit;
    // The sphere can catch a wall or an edge beside the feet. The narrow ray then decides alone,
    // even if it finds nothing.
    if (!hit || Math::Angle(up, hit->Normal) >= SphereGroundLimit) {
        hit = Physics::CastRay(start - Axis::Up * (radius / 2.0f), -up, length, filter);
        limit = RayGroundLimit;
    }

    GroundHit ground;
    if (hit) {
        // Undoes the raised start, so ground that the sphere has sunk into by 0.02 reads -0.02.
        hit->Distance -= BackstepDistance;
        ground.SetFrom(*hit);
        ground.IsOnGround = true;
        ground.IsValidGround = Math::Angle(up, hit->Normal) < limit;
    }
    return ground;
}

void SimpleCharacterMovement::DetectGround()
{
    // Blanks the current hit first, so that no old ground survives while detection is off or
    // paused.
    m_PreviousGroundHitInfo = std::exchange(m_GroundHitInfo, {});
    if (!m_PerformGroundDetection)
        return;

    // With a delta of 0.02, a pause of 0.05 skips three probes: the step that uses it up does not
    // probe either.
    if (m_GroundDetectionPause > 0.0f)
        m_GroundDetectionPause -= Time::Delta();
    else
        m_GroundHitInfo = Probe(m_Body->Position(), m_CastDistance);
    // Sets the reach of the next probe. A grounded character looks one radius down and so keeps to
    // falling ground; one in the air gets the minimum and lands only when almost touching.
    SetCastDistance(IsGrounded() ? m_ReferenceCastDistance : 0.0f);
    if (IsGrounded() && !WasGrounded())
        FoundGround.Raise({});
}

void SimpleCharacterMovement::ComposeVelocity()
{
    // Last step's one-update part goes before the new one is added, or it would pile up.
    m_Velocity = Without(m_Velocity, m_AppliedOneUpdateForce);
    m_AppliedOneUpdateForce = std::exchange(m_OneUpdateForce, {});
    m_Velocity += m_AppliedOneUpdateForce + std::exchange(m_PendingForces, {}) * Time::FixedDelta() +
                  std::exchange(m_PendingImpulses, {});
    // Drops the part along up, so an upward push is lost here unless ground detection is paused or
    // off.
    if (IsGrounded())
        m_Velocity =
            Vector3Ex::tangentTo(Vector3Ex::projectedOnPlane(m_Velocity, Up()), m_GroundHitInfo.GroundNormal, Up());
}

void SimpleCharacterMovement::SnapToGround()
{
    constexpr float SmallestGap = 0.001f;
    constexpr float KeptGap = 0.01f;
    if (GroundDistance() < SmallestGap)
        return;
    // The direction bends down to the ground; the speed stays.
    const float pull = std::max(GroundDistance() - KeptGap, 0.0f) / Time::FixedDelta();
    // With a gap of 0.05, a step of 0.02 s and 3 m/s forward, the pull is 2 m/s and the result
    // about 2.5 forward and 1.7 down.
    m_Velocity = Math::Normalized(m_Velocity - Up() * pull) * glm::length(m_Velocity);
}

void SimpleCharacterMovement::HandOverVelocity()
{
    const bool sleeping = glm::length(m_Velocity) < SleepSpeed;
    // Wakes the body before its velocity is set, since a kinematic body is not driven by one.
    if (std::exchange(m_Sleeping, sleeping) != sleeping)
        m_Body->SetKinematic(sleeping);
    if (!sleeping)
        m_Body->SetVelocity(m_Velocity);
}

} // namespace Quarro
