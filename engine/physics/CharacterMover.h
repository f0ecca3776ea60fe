#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/GroundContact.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Quarro {

namespace Physics {
class CapsuleWalk;
}

/// Walks a capsule through the world without being simulated: it slides along walls, climbs steps and slopes, sticks
/// to the ground, rides on what it stands on and pushes itself out of whatever it is put into. It applies no gravity
/// and moves only in `Move`. The object's origin is at the feet, and up is the world's up.
///
/// It uses the object's `RigidBody` and `CapsuleCollider`, adding those that are missing, and makes the body
/// kinematic, interpolated and free of constraints whenever it is enabled. Main thread only.
class CharacterMover final : public Component {
public:
    /// The steepest ground that can be stood on, in degrees.
    float SlopeLimit = 45.0f;
    /// The highest step that is walked up, and the deepest that is walked down without falling, in metres.
    float StepOffset = 0.45f;
    /// How far the capsule's axis may overhang an edge, in metres...
    float PerchOffset = 0.3f;
    /// ...unless there is ground under it within the step offset and this much more.
    float PerchAdditionalHeight = 0.4f;
    LayerMask CollisionLayers = LayerMask::Default();
    /// Off, the capsule passes through everything.
    bool RespondsToCollisions = true;
    /// Off, the ground is still found but does not hold the character or stop its vertical motion.
    bool ConstrainToGround = true;
    /// Whether walking into a simulated body pushes it.
    bool PushesBodies = true;

    /// Raised from `Move` when the character stands on walkable ground after having been off it.
    Event<const GroundContact&> OnFoundGround;

    /// Moves by the velocity and the pending forces. To be called once per physics step.
    void Move(float deltaSeconds);
    /// Forgets velocity, forces, ground, platform, pause and everything ignored.
    void Reset();

    RigidBody& Body() const { return *m_Body; }
    CapsuleCollider& Capsule() const { return *m_Capsule; }
    /// The capsule's centre is half its height (at least its radius) plus `heightOffset` above the feet.
    void SetDimensions(float radius, float height, float heightOffset = 0.0f);
    void SetHeight(float height);

    Vec3 Position() const;
    /// Teleports. With `updateGround` the ground there is looked up at once.
    void SetPosition(Vec3 position, bool updateGround = false);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    /// Metres per second, relative to the platform. It includes what the last move's one-move velocity achieved;
    /// the next move takes that out again.
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    void AddOneMoveVelocity(Vec3 velocity);
    /// Acts in the next move.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// As of the last move. It has no target once that collider is gone.
    GroundContact Ground() const;
    bool IsOnGround() const { return m_Ground.HitGround; }
    bool IsOnWalkableGround() const { return m_Ground.IsWalkableGround(); }
    /// Lets go of the ground and finds none for so long, so that a jump can begin.
    void PauseGroundConstraint(float seconds);
    bool IsGroundConstraintPaused() const { return m_PauseSecondsLeft > 0.0f; }
    /// The ground within `maxDistance` under the capsule if the feet were at `position`.
    GroundContact FindGround(Vec3 position, float maxDistance) const;

    /// Rides on this body whatever is underfoot; none goes back to riding on the ground.
    void SetPlatform(RigidBody* platform);
    void IgnoreCollision(const Collider& collider, bool ignore = true);
    void IgnoreCollision(const RigidBody& body, bool ignore = true);

    /// Whether an upright capsule of this height, lifted by `offset`, would overlap anything here.
    bool IsObstructed(float height, float offset) const;
    /// Casts the capsule from feet at `position` against what the character collides with and `accept` lets through.
    std::optional<RayHit> CastCapsule(Vec3 position, Vec3 direction, float distance,
                                      const std::function<bool(const Collider&)>& accept = nullptr) const;

    void OnCreate() override;
    void OnEnable() override;

private:
    /// A spot on a moving body that the character keeps to.
    struct Foothold {
        Handle<RigidBody> Platform;
        Vec3 LocalPosition{0.0f};
        Vec3 WorldPosition{0.0f};
        float PlatformYaw = 0.0f;
    };

    Physics::Filter Obstacles() const;
    Physics::Capsule Shape() const;
    Physics::CapsuleWalk WalkFrom(Vec3 feet, Physics::Filter obstacles) const;
    bool IsHeldByGround() const;
    void ComposeVelocity(float deltaSeconds);
    Vec3 PlatformVelocity() const;
    Vec3 RidePlatform(Vec3 position);
    GroundContact Travel(Physics::CapsuleWalk& walk, float deltaSeconds) const;
    void RespondToObstructions(const Physics::CapsuleWalk& walk, float deltaSeconds);
    void Ignore(const Component& component, bool ignore);
    void TakeFoothold();
    void Push(const RayHit& hit, float deltaSeconds) const;
    void ChangeGround(const GroundContact& ground);

    Handle<RigidBody> m_Body;
    Handle<CapsuleCollider> m_Capsule;
    Vec3 m_Velocity{0.0f};
    Vec3 m_PendingOneMoveVelocity{0.0f};
    Vec3 m_AppliedOneMoveVelocity{0.0f};
    Vec3 m_PendingAcceleration{0.0f};
    Vec3 m_PendingVelocityChange{0.0f};
    GroundContact m_Ground;
    Handle<Collider> m_GroundCollider;
    float m_PauseSecondsLeft = 0.0f;
    Handle<RigidBody> m_ChosenPlatform;
    Foothold m_Foothold;
    std::vector<Handle<const Component>> m_Ignored;
};

} // namespace Quarro
