#pragma once

#include "engine/base/CacheLine.h"
#include "engine/base/Handle.h"
#include "engine/base/LineHeap.h"
#include "engine/physics/bullet/ShapeTests.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Quarro {
class Collider;
class SceneObject;
} // namespace Quarro

namespace Quarro::Physics {

class ColliderProxy;
class Simulation;

/// The triggers of one body, or a trigger without a body: one leaf of the tree. A character's hit boxes move together
/// in every frame, so the tree follows the character once and a query looks at the boxes side by side in here.
struct alignas(CacheLineBytes) TriggerGroup : LineHeapAllocated {
    TrackedId Key;
    btDbvtNode* Leaf = nullptr;
    /// Read by every move of a member, so it shares the first line.
    bool HasMoved = false;
    /// Whether a refresh left members for the main thread, which alone may take them out of the group.
    bool HasLeftovers = false;
    std::vector<ColliderProxy*> Members;
    /// Each member's box in world space, at the same place as the member.
    std::vector<Extent> Boxes;
};

/// The triggers, in a tree of their own so that the solver never sees them. Thousands ride on bones and move in every
/// frame, so the tree is brought up to date once a step and for the queries that see triggers.
class TriggerTree {
public:
    /// `key` names the group: the trigger's body, or the trigger itself.
    TriggerGroup& Add(ColliderProxy& trigger, TrackedId key);
    void Remove(ColliderProxy& trigger);
    void Update(ColliderProxy& trigger);

    /// The trigger has listeners, and its overlaps are to be looked for from the next report on.
    void List(ColliderProxy& trigger);

    /// The trigger has moved, and its group's leaf is to follow at the next refresh.
    void QueueMoved(ColliderProxy& trigger);
    /// Groups that were marked as moved while their marks were held (see `HeldQueues`).
    void AddMoved(std::span<TriggerGroup* const> groups);
    void Refresh();
    /// Each leaf's data is its `TriggerGroup`.
    const btDbvt& Tree() const { return m_Tree; }

    /// Finds what overlaps each trigger that has listeners, and tells them what has changed.
    void Report(const Simulation& simulation);

private:
    struct Change {
        Handle<Collider> Trigger;
        Handle<Collider> Other;
        bool HasEntered;
    };

    /// One listener's part of a report, worked out in a job of its own.
    struct Search {
        bool IsListened = false;
        /// What the trigger overlaps now, before it becomes what the trigger overlapped.
        std::vector<Handle<Collider>> Found;
        std::vector<Change> Changes;
    };

    void SearchAll(const Simulation& simulation);
    static void SearchFor(const Simulation& simulation, const Handle<Collider>& listener, Search& search);
    static void FindChanges(Collider& trigger, Search& search);
    void DropUnlistened();
    void RaiseChanges();
    void MarkMoved(TriggerGroup& group);
    static const SceneObject* AnchorOf(const TriggerGroup& group);
    static void MoveMembers(TriggerGroup& group);
    void RefreshLeftovers();
    void RefreshGroups();

    btDbvt m_Tree;
    std::unordered_map<TrackedId, std::unique_ptr<TriggerGroup>> m_Groups;
    /// The triggers that had listeners when they were listed, oldest first. Those that lost them leave at the next
    /// report, and come back with a new handler.
    std::vector<Handle<Collider>> m_Listeners;
    /// Groups with members that moved, or whose leaf waits for the union of their members' boxes.
    std::vector<TriggerGroup*> m_MovedGroups;
    // What a refresh works off, kept so that a step allocates nothing.
    std::vector<TriggerGroup*> m_Refreshing;
    std::vector<ColliderProxy*> m_Queued;
    /// Each listener's search, in the listeners' order. Jobs fill them side by side, each its own; a search keeps its
    /// lists' room from step to step.
    std::vector<Search> m_Searches;
    /// What the report is to tell, in order; kept for its room as well.
    std::vector<Change> m_Changes;
};

} // namespace Quarro::Physics
