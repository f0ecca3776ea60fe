#pragma once

#include "engine/base/Handle.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace Quarro {
class Collider;
}

namespace Quarro::Physics {

class ColliderProxy;
class Simulation;

/// The triggers, in a tree of their own so that the solver never sees them. Thousands ride on bones and move in every
/// frame, so the tree is brought up to date once a step and for the queries that see triggers.
class TriggerTree {
public:
    btDbvtNode* Add(ColliderProxy& trigger);
    void Remove(btDbvtNode* leaf);
    void Update(btDbvtNode* leaf);

    void QueueMoved(Collider& trigger);
    void Refresh();
    /// Each leaf's data is its `ColliderProxy`.
    const btDbvt& Tree() const { return m_Tree; }

    /// Finds what overlaps each trigger that has listeners, and tells them what has changed.
    void Report(const Simulation& simulation);

private:
    struct Change {
        Handle<Collider> Trigger;
        Handle<Collider> Other;
        bool HasEntered;
    };

    std::vector<Handle<Collider>> FindListeners() const;
    void FindChanges(const Simulation& simulation, Collider& trigger, std::vector<Change>& changes);

    btDbvt m_Tree;
    /// Each leaf's place in here is kept by its shape's user index.
    std::vector<ColliderProxy*> m_Triggers;
    std::vector<Handle<Collider>> m_Moved;
    /// What the trigger in hand overlaps now, before it becomes what that trigger overlapped.
    std::vector<Handle<Collider>> m_Found;
};

} // namespace Quarro::Physics
