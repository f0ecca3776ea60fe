#pragma once

#include "engine/base/CacheLine.h"
#include "engine/base/Handle.h"
#include "engine/base/LineHeap.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/bullet/ShapeTests.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {
class Collider;
class RigidBody;
class SceneObject;
} // namespace Quarro

namespace Quarro::Physics {

class BodyProxy;
class Simulation;
class TriggerTree;
struct TriggerGroup;

/// A collider as the simulation sees it: an object of the static world, a part of a body's compound, or a member of a
/// trigger tree. Changes are only noted when they happen, and worked in by `Refresh` before the next query or step.
class alignas(CacheLineBytes) ColliderProxy : public LineHeapAllocated {
public:
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    /// The collider that a shape was made for; none for a compound or a mesh's triangle.
    static ColliderProxy* Of(const btCollisionShape& shape)
    {
        return static_cast<ColliderProxy*>(shape.getUserPointer());
    }

    void Enable();
    void Disable();
    /// Its shape, its body or its being a trigger may have changed.
    void MarkChanged();
    void MarkMoved();
    void Refresh();

    enum class GroupMove { Kept, Moved, LeftToRefresh };
    /// For a queued member of a trigger group: when following its object is all that its refresh has to do, it follows
    /// and says whether its pose changed. It reads only itself and its object's world pose, and writes only itself, so
    /// that jobs may move the members of different groups side by side (see `TriggerTree::Refresh`).
    GroupMove MoveInGroup();
    /// Leaves the simulation until the next refresh.
    void Detach();

    Collider& Owner() const { return m_Owner; }
    RigidBody* Body() const;
    /// Whether its shape, its body or its being a trigger may have changed since the last refresh: until the next, it
    /// may no longer lie below the body whose compound it is in.
    bool HasChanged() const { return m_HasChanged; }

    // These hold only for a collider that is in the simulation and up to date.
    const Geometry& Form() const { return m_Geometry; }
    btCollisionShape& Shape() const { return *m_Shape; }
    /// Relative to the body's object for a solid collider of a body, and in world space otherwise.
    const btTransform& Pose() const { return m_Pose; }
    PlacedShape Placed() const;

    /// Its owner's trigger events have a new handler.
    void Listen();

    void Ignore(const Collider& other, bool ignore);
    /// Whether the layer matrix and the ignored pairs let the two meet.
    bool Meets(const ColliderProxy& other) const;

    /// For a trigger with listeners: what it overlapped at the last step, so that the trigger tree can tell what
    /// entered and left. Each trigger keeps its own, so that finding it costs the same in any crowd.
    std::vector<Handle<Collider>>& Overlapping() { return m_Overlapping; }

private:
    friend class TriggerTree;

    void Queue();
    RigidBody* FindBody() const;
    btTransform FindPose() const;
    void Attach();
    void Move();

    // Every step moves thousands of hit boxes, and moving one reads what comes before `m_Ignored`: that lies together,
    // the most read first, and what a pose change reads fills the first line.
    Collider& m_Owner;
    std::shared_ptr<Simulation> m_Simulation;
    bool m_IsEnabled = false;
    bool m_IsQueued = false;
    bool m_HasChanged = true;
    bool m_IsListed = false;
    std::uint32_t m_PlaceInGroup = 0;

    // At most one of these three is set.
    BodyProxy* m_Compound = nullptr;
    TriggerGroup* m_TriggerGroup = nullptr;
    std::unique_ptr<btCollisionObject> m_Static;
    /// The owner's object, which it keeps for life, taken when it is first enabled: moving a hit box then never reads
    /// its collider.
    const SceneObject* m_Object = nullptr;

    std::unique_ptr<btCollisionShape> m_Shape;
    Handle<RigidBody> m_Body;
    Vec3 m_Scale{1.0f};
    btTransform m_Pose = btTransform::getIdentity();
    Geometry m_Geometry;

    std::vector<Handle<const Collider>> m_Ignored;
    std::vector<Handle<Collider>> m_Overlapping;
};

} // namespace Quarro::Physics
