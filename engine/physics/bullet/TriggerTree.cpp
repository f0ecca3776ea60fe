#include "engine/physics/bullet/TriggerTree.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Search.h"

#include <LinearMath/btAabbUtil2.h>

namespace Quarro::Physics {
namespace {

/// A leaf is this much larger than its trigger, in metres, so that small movements leave the tree alone.
constexpr double LeafSlack = 0.2;

btDbvtVolume VolumeOf(const ColliderProxy& trigger)
{
    const Extent box = trigger.Placed().Box();
    return btDbvtVolume::FromMM(box.Min, box.Max);
}

/// Fills `overlaps` with what overlaps `trigger` now.
void FindOverlaps(const Simulation& simulation, const ColliderProxy& trigger, std::vector<Handle<Collider>>& overlaps)
{
    const PlacedShape shape = trigger.Placed();
    const Extent box = shape.Box();
    const RigidBody* body = trigger.Body();

    overlaps.clear();
    ForEachCollider(simulation, BoxRegion{box}, true, [&](const ColliderProxy& other) {
        // Equal bodies also covers two parts of the static world.
        if (other.Body() == body || !trigger.Meets(other))
            return;
        const PlacedShape otherShape = other.Placed();
        const Extent otherBox = otherShape.Box();
        if (TestAabbAgainstAabb2(box.Min, box.Max, otherBox.Min, otherBox.Max) && TestOverlap(shape, otherShape))
            overlaps.emplace_back(&other.Owner());
    });
}

bool Contains(const std::vector<Handle<Collider>>& colliders, const Handle<Collider>& collider)
{
    return std::ranges::find(colliders, collider.Id(), &Handle<Collider>::Id) != colliders.end();
}

} // namespace

btDbvtNode* TriggerTree::Add(ColliderProxy& trigger)
{
    trigger.Shape().setUserIndex(static_cast<int>(m_Triggers.size()));
    m_Triggers.push_back(&trigger);
    return m_Tree.insert(VolumeOf(trigger), &trigger);
}

void TriggerTree::Remove(btDbvtNode* leaf)
{
    const int place = static_cast<ColliderProxy*>(leaf->data)->Shape().getUserIndex();
    m_Triggers.back()->Shape().setUserIndex(place);
    m_Triggers[static_cast<std::size_t>(place)] = m_Triggers.back();
    m_Triggers.pop_back();
    m_Tree.remove(leaf);
}

void TriggerTree::Update(btDbvtNode* leaf)
{
    btDbvtVolume volume = VolumeOf(*static_cast<ColliderProxy*>(leaf->data));
    m_Tree.update(leaf, volume, LeafSlack);
}

void TriggerTree::QueueMoved(Collider& trigger)
{
    m_Moved.emplace_back(&trigger);
}

void TriggerTree::Refresh()
{
    for (const Handle<Collider>& trigger : m_Moved) {
        if (trigger)
            trigger->Proxy().Refresh();
    }
    m_Moved.clear();
}

std::vector<Handle<Collider>> TriggerTree::FindListeners() const
{
    std::vector<Handle<Collider>> listeners;
    for (const ColliderProxy* trigger : m_Triggers) {
        Collider& collider = trigger->Owner();
        if (collider.OnTriggerEnter.HasHandlers() || collider.OnTriggerExit.HasHandlers())
            listeners.emplace_back(&collider);
    }
    return listeners;
}

void TriggerTree::FindChanges(const Simulation& simulation, Collider& trigger, std::vector<Change>& changes)
{
    std::vector<Handle<Collider>>& before = trigger.Proxy().Overlapping();
    FindOverlaps(simulation, trigger.Proxy(), m_Found);
    for (const Handle<Collider>& other : before) {
        if (!Contains(m_Found, other))
            changes.push_back({&trigger, other, false});
    }
    for (const Handle<Collider>& other : m_Found) {
        if (!Contains(before, other))
            changes.push_back({&trigger, other, true});
    }
    // The old list's room serves the next trigger's search.
    std::swap(before, m_Found);
}

void TriggerTree::Report(const Simulation& simulation)
{
    Refresh();
    std::vector<Change> changes;
    for (const Handle<Collider>& trigger : FindListeners())
        FindChanges(simulation, *trigger, changes);

    for (const Change& change : changes) {
        if (change.Trigger && change.Other)
            (change.HasEntered ? change.Trigger->OnTriggerEnter : change.Trigger->OnTriggerExit).Raise(*change.Other);
    }
}

} // namespace Quarro::Physics
