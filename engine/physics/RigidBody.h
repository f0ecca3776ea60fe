#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class Collider;

namespace Physics {
class BodyProxy;
}

/// The motions that a body may not make.
enum class BodyConstraints { None, FreezePosition, FreezeRotation, FreezeAll };

/// The first touch between a body and something else.
struct Collision {
    Collider& Other;
    Vec3 Point;
    /// Points away from the other collider.
    Vec3 Normal;
    /// The other's velocity less the body's own, just before they met.
    Vec3 RelativeVelocity;
};

/// Lets the simulation move its object. The colliders on the object and below it together form its shape.
/// World space, metres, kilograms, seconds and radians per second unless a name says otherwise.
/// A value that is not finite is ignored by every setter. Main thread only.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// Raised after the physics step. Only a body that is not kinematic collides with the static world.
    Event<const Collision&> OnCollisionEnter;

    /// The simulated pose of the object. Between steps an interpolated object is drawn a little behind it.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports, as does setting the object's own pose.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Takes effect at once too, but counts as motion: it is interpolated, and a kinematic body shoves what it meets.
    /// The object shows it at once as well, unless the body defers its moves.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// Of the centre of mass. A kinematic body reports how it moved in the last step and ignores the setters.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// Any force other than zero wakes the body. A kinematic body ignores them all.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// The same along the body's own axes.
    void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// 1 at first. A mass that is not positive is ignored.
    float Mass() const;
    void SetMass(float mass);
    /// In the object's space, unscaled. It follows the colliders until it is set, and again once it is reset.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 localCenter);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;
    /// About the body's own axes. It follows the colliders and the mass until it is set, and again once it is reset.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(Vec3 inertia);
    void ResetInertiaTensor();

    /// The share of the velocity that is lost per second: 0 at first, and 0.05 of the spin.
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    /// 7 at first.
    float MaxAngularVelocity() const;
    void SetMaxAngularVelocity(float limit);

    bool UsesGravity() const;
    void SetUseGravity(bool useGravity);
    /// A kinematic body goes only where it is put and nothing can push it.
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);
    BodyConstraints Constraints() const;
    void SetConstraints(BodyConstraints constraints);
    /// Whether the object glides between the last two steps in the frames between them. Off at first.
    bool IsInterpolated() const;
    void SetInterpolated(bool isInterpolated);
    /// Whether a move leaves the object where it was shown until the body's pose is next shown: after a step that moves
    /// it, or with the interpolation after a frame's steps, which a move made after that pass waits for in the next
    /// frame. Off at first. A crowd's movers turn after every step, and in those passes a crowd's bones are walked in
    /// jobs instead of one character after another. A change of the object's own world pose before then, such as a new
    /// parent, still counts as a teleport, and the move waiting is dropped.
    bool DefersMoves() const;
    void SetDefersMoves(bool defers);
    /// Solver passes for this body's joints; 0 leaves it to the world.
    int SolverIterations() const;
    void SetSolverIterations(int iterations);

    /// A body at rest falls asleep by itself. Setting its pose or velocity wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// For the physics module itself.
    Physics::BodyProxy& Proxy() const { return *m_Proxy; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    std::unique_ptr<Physics::BodyProxy> m_Proxy;
};

} // namespace Quarro
