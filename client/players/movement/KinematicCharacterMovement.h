#pragma once

#include "client/players/movement/ICharacterMovement.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// The local player's mover: the engine's character mover, which it adds to its object and sets up for a person.
/// It rides on moving platforms.
class KinematicCharacterMovement final : public Component, public ICharacterMovement {
public:
    /// While set, nothing moves the character: the world around it may not be there yet.
    bool IsFreezed = false;

    /// Moves by the velocity and the pending forces.
    void Move(float deltaSeconds);
    /// Whether it is held to walkable ground, with no jump under way.
    bool IsGrounded() const;

    Vec3 Velocity() const override { return m_Mover->Velocity(); }
    void SetVelocity(Vec3 velocity) override { m_Mover->SetVelocity(velocity); }
    void AddOneUpdateForce(Vec3 force) override { m_Mover->AddOneMoveVelocity(force); }
    void AddForce(Vec3 force, ForceMode forceMode) override { m_Mover->AddForce(force, forceMode); }

    void SetPosition(Vec3 position, bool updateGround) override { m_Mover->SetPosition(position, updateGround); }
    Quat Rotation() const override { return m_Mover->Rotation(); }
    void SetRotation(Quat rotation) override { m_Mover->SetRotation(rotation); }

    bool IsOnGround() const override { return m_Mover->IsOnGround(); }
    bool IsOnWalkableGround() const override { return m_Mover->IsOnWalkableGround(); }
    bool ConstrainToGround() const override { return m_Mover->ConstrainToGround; }
    void SetConstrainToGround(bool constrain) override { m_Mover->ConstrainToGround = constrain; }
    void PauseGroundConstraint(float unconstrainedTime) override { m_Mover->PauseGroundConstraint(unconstrainedTime); }
    using ICharacterMovement::FindGround;
    FindGroundResult FindGround(Vec3 position, float maxDistance) const override;
    float StepOffset() const override { return m_Mover->StepOffset; }
    void SetStepOffset(float stepOffset) override;

    CapsuleCollider& Capsule() const override { return m_Mover->Capsule(); }
    void SetDimensions(float radius, float height, float heightOffset) override;
    void SetHeight(float height) override { m_Mover->SetHeight(height); }

    LayerMask CollisionLayers() const override { return m_Mover->CollisionLayers; }
    bool CollisionsResponse() const override { return m_Mover->RespondsToCollisions; }
    void SetCollisionsResponse(bool responds) override { m_Mover->RespondsToCollisions = responds; }
    void SetPlatform(RigidBody* body) override { m_Mover->SetPlatform(body); }
    void IgnoreCollision(const Collider& collider, bool ignore) override { m_Mover->IgnoreCollision(collider, ignore); }
    void IgnoreCollision(const RigidBody& body, bool ignore) override { m_Mover->IgnoreCollision(body, ignore); }
    bool CheckHeight(float testHeight, float testOffset) const override;
    bool CapsuleCast(Vec3 position, Vec3 direction, float distance, const CastFilter& filter) const override;

    Component& AsComponent() override { return *m_Mover; }

    void OnCreate() override;

private:
    RigidBody& Body() const override { return m_Mover->Body(); }

    Handle<CharacterMover> m_Mover;
    Subscription m_FoundGround;
};

} // namespace Quarro
