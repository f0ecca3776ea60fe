#pragma once

#include "engine/base/Handle.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quarro::Physics {

class ColliderProxy;
class Simulation;

/// What the owner of a body has chosen.
struct BodySettings {
    float Mass = 1.0f;
    std::optional<Vec3> CenterOfMass;
    std::optional<Vec3> Inertia;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    float MaxAngularVelocity = 7.0f;
    bool UsesGravity = true;
    bool IsKinematic = false;
    bool IsInterpolated = false;
    bool DefersMoves = false;
    /// Whether a kinematic body passes its motion on to the bodies that it touches.
    bool Shoves = true;
    BodyConstraints Constraints = BodyConstraints::None;
    int SolverIterations = 0;
};

/// Ties a rigid body's object to Bullet's body. Bullet's origin is the centre of mass, so the colliders are shifted
/// the other way inside the compound, and poses are converted in both directions.
class BodyProxy {
public:
    enum class Motion { Teleport, Continuous };

    struct Pose {
        Vec3 Position;
        Quat Rotation;

        bool operator==(const Pose&) const = default;
    };

    explicit BodyProxy(RigidBody& owner);
    ~BodyProxy();

    /// None for a static collider's object.
    static BodyProxy* Of(const btCollisionObject& object) { return static_cast<BodyProxy*>(object.getUserPointer()); }

    /// Mass, inertia, gravity and constraints take effect through `MarkMassChanged`.
    BodySettings Settings;

    RigidBody& Owner() const { return m_Owner; }
    bool IsInWorld() const { return m_IsInWorld; }
    void EnterWorld();
    void LeaveWorld();
    void SetKinematic(bool isKinematic);

    /// Bullet's body as it is; velocities and sleep are always current.
    btRigidBody& Native() { return m_Native; }
    /// The same once every change to colliders and mass has been worked in.
    btRigidBody& Current();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// In the order of the compound's children.
    std::span<ColliderProxy* const> Colliders() const { return m_Colliders; }
    void MarkShapeChanged();
    void MarkMassChanged();
    void Refresh();
    const btVector3& CenterOfMass() const { return m_CenterOfMass; }
    const btVector3& Inertia() const { return m_Inertia; }

    Vec3 Position() { return CurrentPose().Position; }
    Quat Rotation() { return CurrentPose().Rotation; }
    Vec3 Scale();
    btTransform ObjectPose() const;
    void SetPosition(Vec3 position, Motion motion);
    void SetRotation(Quat rotation, Motion motion);
    /// Somebody may have given the object another pose; it is taken over before the body's own is next used.
    void NoteObjectMoved();
    /// True while the object is being moved to match the body.
    bool IsPosingObject() const { return m_IsPosingObject; }
    /// Rises with every teleport.
    unsigned Teleports() const { return m_Teleports; }

    // One step, in order: the simulated pose is shown before it (`CurrentPose`), and the interpolated one after.
    void PrepareStep(float deltaSeconds);
    void FinishStep();

    /// The centre of mass and the velocity with which the last step began.
    const btTransform& StartTransform() const { return m_StartTransform; }
    const btVector3& StartVelocity() const { return m_StartVelocity; }

    // What a step shows, for a pass over every body that poses the objects side by side (see `Simulation`).
    /// Once what somebody else gave the object is taken over, these poses are the body's own.
    const Pose& CurrentPose();
    /// `share` is how far the frame is from the last step towards the next.
    Pose InterpolatedPose(float share);
    const Pose& ShownPose() const { return m_ShownPose; }
    /// Whether showing a pose now would touch nothing but what lies below the object: the body is in the world, nobody
    /// has given the object a pose of their own since it was last shown, and none of its colliders waits for a refresh
    /// (one that was put below another object still counts as this body's until then).
    bool ShowsOnlyBelow() const;
    /// Gives the object `pose`, unless it has it already.
    void Show(const Pose& pose);

private:
    void FollowObject();
    void RememberPreviousPose();
    void AddToBullet();
    void MarkCollidersBelow();
    void RebuildCompound();
    void ApplyMass();
    void PlaceNative();
    /// A teleport is shown at once, and so is a move, unless the body defers its moves.
    bool ShowsAtOnce(Motion motion) const { return motion == Motion::Teleport || !Settings.DefersMoves; }
    void PoseObject(const Pose& pose);
    void DeriveKinematicVelocity(float deltaSeconds);

    RigidBody& m_Owner;
    std::shared_ptr<Simulation> m_Simulation;
    std::unique_ptr<btCompoundShape> m_Compound;
    btRigidBody m_Native;
    std::vector<ColliderProxy*> m_Colliders;
    btVector3 m_CenterOfMass{0.0, 0.0, 0.0};
    btVector3 m_Inertia{1.0, 1.0, 1.0};

    bool m_IsInWorld = false;
    bool m_HasShapeChanged = false;
    bool m_HasMassChanged = false;
    bool m_IsPosingObject = false;
    bool m_HasObjectMoved = false;
    unsigned m_Teleports = 0;

    Pose m_Pose;
    /// Where interpolation starts from, and the step that began there.
    Pose m_PreviousPose;
    std::uint64_t m_PreviousPoseStep = 0;
    /// What the object was last given, and what it made of that.
    Pose m_ShownPose;
    Pose m_ObjectPose;
    Vec3 m_Scale{1.0f};
    Vec3 m_LocalScale{1.0f};
    btTransform m_StartTransform = btTransform::getIdentity();
    btVector3 m_StartVelocity{0.0, 0.0, 0.0};
};

} // namespace Quarro::Physics
