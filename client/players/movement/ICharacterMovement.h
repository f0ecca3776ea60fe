#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/CharacterMover.h"

#include <functional>

namespace Quarro {

using FindGroundResult = GroundContact;

/// Carries a character's capsule through the world, once in each physics step. The character's origin is at its feet.
/// Metres, seconds and degrees, in world space.
class ICharacterMovement {
public:
    /// True for the colliders that a cast is to pass over.
    using CastFilter = std::function<bool(const Collider&)>;

    virtual ~ICharacterMovement() = default;

    /// Raised when it stands on walkable ground after having been off it.
    Event<const FindGroundResult&> FoundGround;

    virtual Vec3 Velocity() const = 0;
    virtual void SetVelocity(Vec3 velocity) = 0;
    /// Added to the velocity for the next update only.
    virtual void AddOneUpdateForce(Vec3 force) = 0;
    virtual void AddForce(Vec3 force, ForceMode forceMode) = 0;
    /// The part of a motion that the mover can make. Both of ours move freely in all three dimensions.
    virtual Vec3 ConstrainVectorToPlane(Vec3 vector) const { return vector; }

    virtual void SetPosition(Vec3 position, bool updateGround = false) = 0;
    /// The rotation last set, even if the body has yet to take it.
    virtual Quat Rotation() const = 0;
    virtual void SetRotation(Quat rotation) = 0;
    void RotateTowards(Vec3 worldDirection, float maxDegreesDelta, bool updateYawOnly = true);
    /// Stands the body upright, keeping its heading.
    void AdjustToGround();

    virtual bool IsOnGround() const = 0;
    virtual bool IsOnWalkableGround() const = 0;
    /// Whether the ground is looked for and held on to.
    virtual bool ConstrainToGround() const = 0;
    virtual void SetConstrainToGround(bool constrain) = 0;
    virtual void PauseGroundConstraint(float unconstrainedTime) = 0;
    /// The ground within `maxDistance` under the feet.
    FindGroundResult FindGround(float maxDistance) const;
    virtual FindGroundResult FindGround(Vec3 position, float maxDistance) const = 0;
    virtual float StepOffset() const = 0;
    virtual void SetStepOffset(float stepOffset) = 0;

    virtual CapsuleCollider& Capsule() const = 0;
    float Height() const { return Capsule().Height(); }
    /// The capsule's centre is half its height (at least its radius) plus `heightOffset` above the feet.
    virtual void SetDimensions(float radius, float height, float heightOffset) = 0;

    /// What it collides with and stands on.
    virtual LayerMask CollisionLayers() const = 0;
    virtual bool CollisionsResponse() const = 0;
    virtual void SetCollisionsResponse(bool responds) = 0;

    // The rest matters only where the game itself steers round obstacles. A mover that follows the network ignores it.

    virtual void SetHeight(float /*height*/) {}
    /// Rides on this body; null goes back to riding on whatever is underfoot.
    virtual void SetPlatform(RigidBody* /*body*/) {}
    virtual void IgnoreCollision(const Collider& /*collider*/, bool /*ignore*/) {}
    virtual void IgnoreCollision(const RigidBody& /*body*/, bool /*ignore*/) {}
    /// True when a capsule of that height, raised by the offset, would be obstructed.
    virtual bool CheckHeight(float /*testHeight*/, float /*testOffset*/) const { return true; }
    /// True when the capsule, with its feet at `position`, would hit something on its way.
    virtual bool CapsuleCast(Vec3 /*position*/, Vec3 /*direction*/, float /*distance*/,
                             const CastFilter& /*filter*/) const
    {
        return false;
    }

    /// The rig drives the mover only while this component is live. Enabling it takes the rigid body over again.
    virtual Component& AsComponent() = 0;

protected:
    virtual RigidBody& Body() const = 0;
};

} // namespace Quarro
