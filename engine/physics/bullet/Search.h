#pragma once

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Simulation.h"

// Bullet's own queries share one stack between all callers. These walks only read, so jobs may run them side by side.
namespace Quarro::Physics {

struct BoxRegion {
    Extent Box;

    bool Touches(const btDbvtVolume& volume) const { return Intersect(volume, btDbvtVolume::FromMM(Box.Min, Box.Max)); }
};

/// The space that a box passes through. Shortening it during a walk spares everything beyond the nearest hit.
class PathRegion {
public:
    PathRegion(const Extent& start, const btVector3& direction, double length) : Length(length), m_Start(start)
    {
        for (int axis = 0; axis < 3; ++axis)
            m_InverseDirection[axis] = direction[axis] == 0.0 ? BT_LARGE_FLOAT : 1.0 / direction[axis];
    }

    double Length;

    bool Touches(const btDbvtVolume& volume) const
    {
        btVector3 enter = (volume.Mins() - m_Start.Max) * m_InverseDirection;
        btVector3 leave = (volume.Maxs() - m_Start.Min) * m_InverseDirection;
        const btVector3 unsorted = enter;
        enter.setMin(leave);
        leave.setMax(unsorted);
        return std::max({enter.x(), enter.y(), enter.z(), 0.0}) <= std::min({leave.x(), leave.y(), leave.z(), Length});
    }

private:
    Extent m_Start;
    btVector3 m_InverseDirection;
};

template <class Region, class Visit>
void ForEachLeaf(const btDbvtNode* node, const Region& region, const Visit& visit)
{
    for (; node && region.Touches(node->volume); node = node->childs[1]) {
        if (node->isleaf()) {
            visit(node->data);
            return;
        }
        ForEachLeaf(node->childs[0], region, visit);
    }
}

/// Visits the colliders that may lie in a region. The simulation must be up to date. `ownGroup` is the group of an
/// up-to-date trigger that asks, if it wants none of its own body's colliders: the members that are up to date joined
/// that group for that body, so they are left out without a look at their bodies.
template <class Region, class Visit>
void ForEachCollider(const Simulation& simulation, const Region& region, bool withTriggers, const Visit& visit,
                     const TriggerGroup* ownGroup = nullptr)
{
    const auto visitObject = [&](void* leaf) {
        const auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf)->m_clientObject);
        if (const BodyProxy* body = BodyProxy::Of(object)) {
            for (const ColliderProxy* collider : body->Colliders())
                visit(*collider);
        } else {
            visit(*ColliderProxy::Of(*object.getCollisionShape()));
        }
    };
    for (const btDbvt& tree : simulation.Broadphase().m_sets)
        ForEachLeaf(tree.m_root, region, visitObject);

    // A group's boxes lie side by side, so those out of the region cost no look at their triggers.
    const auto visitGroup = [&](void* leaf) {
        const auto& group = *static_cast<const TriggerGroup*>(leaf);
        for (std::size_t member = 0; member < group.Members.size(); ++member) {
            const Extent& box = group.Boxes[member];
            if (!region.Touches(btDbvtVolume::FromMM(box.Min, box.Max)))
                continue;
            if (&group != ownGroup || group.Members[member]->HasChanged())
                visit(*group.Members[member]);
        }
    };
    if (withTriggers)
        ForEachLeaf(simulation.Triggers().Tree().m_root, region, visitGroup);
}

struct ColliderImpact : Impact {
    const ColliderProxy* Target;
};

/// The first collider that `accept` lets through on the way of a convex shape.
template <class Accept>
std::optional<ColliderImpact> FindFirstImpact(const Simulation& simulation, const PlacedShape& shape,
                                              const btVector3& direction, double distance, bool withTriggers,
                                              StartOverlap startOverlap, const Accept& accept)
{
    std::optional<ColliderImpact> first;
    PathRegion path(shape.Box(), direction, distance);
    ForEachCollider(simulation, path, withTriggers, [&](const ColliderProxy& collider) {
        if (!accept(collider))
            return;
        if (const auto impact = TestSweep(shape, direction, path.Length, collider.Placed(), startOverlap)) {
            first = {*impact, &collider};
            path.Length = impact->Distance;
        }
    });
    return first;
}

} // namespace Quarro::Physics
