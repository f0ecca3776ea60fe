#pragma once

#include "client/players/movement/GroundHit.h"
#include "client/players/movement/ICharacterMovement.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Quarro {

/// The mover of remote players and server actors: it bends the wanted velocity along the ground and hands it to a
/// simulated capsule, at the cost of one or two casts a step. It uses the object's rigid body and adds the capsule.
class SimpleCharacterMovement final : public Component, public ICharacterMovement {
public:
    /// Before the physics step: finds the ground and gives the body its velocity.
    void MainUpdate();
    /// After it: turns the body to the pending rotation.
    void LastFixedUpdate();

    /// How far below the capsule the next probe looks, in metres.
    float CastDistance() const { return m_CastDistance; }
    void SetCastDistance(float distance);
    bool IsGrounded() const { return m_GroundHitInfo.IsGrounded(); }
    bool WasGrounded() const { return m_PreviousGroundHitInfo.IsGrounded(); }
    float GroundDistance() const { return m_GroundHitInfo.GroundDistance; }

    Vec3 Velocity() const override { return m_Velocity; }
    void SetVelocity(Vec3 velocity) override { m_Velocity = velocity; }
    void AddOneUpdateForce(Vec3 force) override { m_OneUpdateForce += force; }
    void AddForce(Vec3 force, ForceMode forceMode) override;

    void SetPosition(Vec3 position, bool updateGround) override;
    Quat Rotation() const override { return m_PendingRotation.value_or(m_Body->Rotation()); }
    void SetRotation(Quat rotation) override { m_PendingRotation = rotation; }

    bool IsOnGround() const override { return m_GroundHitInfo.IsOnGround; }
    bool IsOnWalkableGround() const override { return m_GroundHitInfo.IsValidGround; }
    bool ConstrainToGround() const override { return m_PerformGroundDetection; }
    void SetConstrainToGround(bool constrain) override { m_PerformGroundDetection = constrain; }
    void PauseGroundConstraint(float unconstrainedTime) override { m_GroundDetectionPause = unconstrainedTime; }
    using ICharacterMovement::FindGround;
    FindGroundResult FindGround(Vec3 position, float maxDistance) const override;
    float StepOffset() const override { return m_StepOffset; }
    void SetStepOffset(float stepOffset) override;

    CapsuleCollider& Capsule() const override { return *m_Capsule; }
    void SetDimensions(float radius, float height, float heightOffset) override;

    LayerMask CollisionLayers() const override;
    bool CollisionsResponse() const override { return m_DetectCollisions; }
    void SetCollisionsResponse(bool responds) override { m_DetectCollisions = responds; }

    Component& AsComponent() override { return *this; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RigidBody& Body() const override { return *m_Body; }
    Vec3 Up() const { return m_Body->Rotation() * Axis::Up; }

    GroundHit Probe(Vec3 position, float distance) const;
    void DetectGround();
    void ComposeVelocity();
    void SnapToGround();
    void HandOverVelocity();

    Handle<CapsuleCollider> m_Capsule;
    Handle<RigidBody> m_Body;

    bool m_PerformGroundDetection = true;
    float m_GroundDetectionPause = 0.0f;
    GroundHit m_PreviousGroundHitInfo;
    GroundHit m_GroundHitInfo;
    float m_CastDistance = 0.5f;
    /// How far the probe looks while the character is on the ground: the capsule's radius.
    float m_ReferenceCastDistance = 0.0f;

    Vec3 m_Velocity{0.0f};
    Vec3 m_PendingForces{0.0f};
    Vec3 m_PendingImpulses{0.0f};
    Vec3 m_OneUpdateForce{0.0f};
    Vec3 m_AppliedOneUpdateForce{0.0f};
    std::optional<Quat> m_PendingRotation;
    /// A body that stands still is kinematic, so that it cannot slide.
    bool m_Sleeping = false;

    float m_StepOffset = 0.35f;
    bool m_DetectCollisions = true;
};

} // namespace Quarro
