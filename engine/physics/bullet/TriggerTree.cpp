#include "engine/physics/bullet/TriggerTree.h"

#include "engine/async/Jobs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/HeldQueues.h"
#include "engine/physics/bullet/Search.h"
#include "engine/scene/SceneObject.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <iterator>

namespace Quarro::Physics {
namespace {

/// A leaf is this much larger than its group's triggers, in metres, so that small movements leave the tree alone.
constexpr double LeafSlack = 0.2;
/// A trigger's search costs a few thousand instructions, so a job takes this many: a handful of triggers is searched
/// on the main thread alone, and a crowd's thousands in jobs that each outweigh their start.
constexpr std::size_t SearchesPerJob = 32;
/// A character's hit boxes cost some fifteen thousand instructions to move, so a job takes this many characters.
constexpr std::size_t GroupsPerJob = 8;

/// A trigger's box in the world, the same as its shape's own. The simple forms work it out from the geometry that
/// moving the trigger has just read, so that a crowd's hit boxes move without a look at their shapes.
Extent BoxOf(const ColliderProxy& trigger)
{
    const Geometry& form = trigger.Form();
    const auto radius = static_cast<double>(form.Radius);
    btVector3 halfExtents;
    switch (form.Kind) {
    case Geometry::Form::Box:
        halfExtents = ToBullet(form.Size);
        break;
    case Geometry::Form::Sphere:
        halfExtents = btVector3(radius, radius, radius);
        break;
    case Geometry::Form::Capsule:
        // Upright in its own axes, as its shape stands.
        halfExtents = btVector3(radius, radius + form.HalfLength, radius);
        break;
    default:
        return trigger.Placed().Box();
    }
    const btTransform& pose = trigger.Pose();
    const btMatrix3x3 turned = pose.getBasis().absolute();
    const btVector3 extent = halfExtents.dot3(turned[0], turned[1], turned[2]);
    return {pose.getOrigin() - extent, pose.getOrigin() + extent};
}

btDbvtVolume VolumeOf(const Extent& box)
{
    return btDbvtVolume::FromMM(box.Min, box.Max);
}

/// Fills `overlaps` with what overlaps `trigger`, a member of `group`, now. It runs in jobs side by side: it only reads
/// the simulation, the colliders and their objects' layers, and writes nothing but `overlaps`.
void FindOverlaps(const Simulation& simulation, const ColliderProxy& trigger, const TriggerGroup& group,
                  std::vector<Handle<Collider>>& overlaps)
{
    const PlacedShape shape = trigger.Placed();
    const Extent box = shape.Box();
    const RigidBody* body = trigger.Body();

    overlaps.clear();
    // A foot's trigger lies among its own character's hit boxes: those of its group share its body and are passed over
    // together.
    const auto visit = [&](const ColliderProxy& other) {
        // Equal bodies also covers two parts of the static world.
        if (other.Body() == body || !trigger.Meets(other))
            return;
        const PlacedShape otherShape = other.Placed();
        const Extent otherBox = otherShape.Box();
        if (TestAabbAgainstAabb2(box.Min, box.Max, otherBox.Min, otherBox.Max) && TestOverlap(shape, otherShape))
            overlaps.emplace_back(&other.Owner());
    };
    ForEachCollider(simulation, BoxRegion{box}, true, visit, trigger.HasChanged() ? nullptr : &group);
}

bool Contains(const std::vector<Handle<Collider>>& colliders, const Handle<Collider>& collider)
{
    return std::ranges::find(colliders, collider.Id(), &Handle<Collider>::Id) != colliders.end();
}

} // namespace

TriggerGroup& TriggerTree::Add(ColliderProxy& trigger, TrackedId key)
{
    std::unique_ptr<TriggerGroup>& group = m_Groups[key];
    if (!group)
        group = std::make_unique<TriggerGroup>(TriggerGroup{.Key = key});
    trigger.m_PlaceInGroup = static_cast<std::uint32_t>(group->Members.size());
    group->Members.push_back(&trigger);
    group->Boxes.push_back(BoxOf(trigger));
    if (group->Leaf)
        MarkMoved(*group);
    else
        group->Leaf = m_Tree.insert(VolumeOf(group->Boxes.back()), group.get());
    return *group;
}

void TriggerTree::Remove(ColliderProxy& trigger)
{
    TriggerGroup& group = *trigger.m_TriggerGroup;
    const std::uint32_t member = trigger.m_PlaceInGroup;
    group.Members.back()->m_PlaceInGroup = member;
    group.Members[member] = group.Members.back();
    group.Boxes[member] = group.Boxes.back();
    group.Members.pop_back();
    group.Boxes.pop_back();
    if (!group.Members.empty()) {
        MarkMoved(group);
        return;
    }
    m_Tree.remove(group.Leaf);
    std::erase(m_MovedGroups, &group);
    m_Groups.erase(group.Key);
}

void TriggerTree::Update(ColliderProxy& trigger)
{
    TriggerGroup& group = *trigger.m_TriggerGroup;
    group.Boxes[trigger.m_PlaceInGroup] = BoxOf(trigger);
    MarkMoved(group);
}

void TriggerTree::MarkMoved(TriggerGroup& group)
{
    if (std::exchange(group.HasMoved, true))
        return;
    HeldQueues* held = HeldQueues::OfThisThread();
    (held ? held->Groups : m_MovedGroups).push_back(&group);
}

void TriggerTree::AddMoved(std::span<TriggerGroup* const> groups)
{
    m_MovedGroups.insert(m_MovedGroups.end(), groups.begin(), groups.end());
}

void TriggerTree::RefreshGroups()
{
    for (TriggerGroup* group : m_MovedGroups) {
        group->HasMoved = false;
        Extent all = group->Boxes.front();
        for (const Extent& box : group->Boxes) {
            all.Min.setMin(box.Min);
            all.Max.setMax(box.Max);
        }
        btDbvtVolume volume = VolumeOf(all);
        m_Tree.update(group->Leaf, volume, LeafSlack);
    }
    m_MovedGroups.clear();
}

void TriggerTree::QueueMoved(ColliderProxy& trigger)
{
    MarkMoved(*trigger.m_TriggerGroup);
}

void TriggerTree::Refresh()
{
    // Most of a refresh is following bones, each working out its world pose. That happens in jobs, one group at a time:
    // a group's triggers lie below its body, and once the main thread has worked out the body's own pose, working out
    // theirs touches only what lies between them and the body (see `SceneObject`). No other group's body lies in
    // between, since a body that enters or leaves the world marks the colliders below it as changed. Whatever may take
    // a trigger out of its group, or end the group, is left to the main thread.
    m_Refreshing.assign(m_MovedGroups.begin(), m_MovedGroups.end());
    for (TriggerGroup* group : m_Refreshing) {
        const SceneObject* anchor = AnchorOf(*group);
        group->HasLeftovers = !anchor;
        if (anchor)
            anchor->LocalToWorld();
    }
    Jobs::ParallelFor(m_Refreshing.size(), GroupsPerJob, [this](std::size_t index) {
        if (!m_Refreshing[index]->HasLeftovers)
            MoveMembers(*m_Refreshing[index]);
    });
    RefreshLeftovers();
    RefreshGroups();
}

const SceneObject* TriggerTree::AnchorOf(const TriggerGroup& group)
{
    // A trigger of its own may share its parents with others, and a body that is gone no longer says where its
    // triggers lie: those are refreshed on the main thread.
    const RigidBody* body = group.Members.front()->m_Body.Get();
    return body && body->TrackingId() == group.Key ? &body->Object() : nullptr;
}

void TriggerTree::MoveMembers(TriggerGroup& group)
{
    for (std::size_t member = 0; member < group.Members.size(); ++member) {
        ColliderProxy& trigger = *group.Members[member];
        if (!trigger.m_IsQueued)
            continue;
        switch (trigger.MoveInGroup()) {
        case ColliderProxy::GroupMove::Kept:
            break;
        case ColliderProxy::GroupMove::Moved:
            group.Boxes[member] = BoxOf(trigger);
            break;
        case ColliderProxy::GroupMove::LeftToRefresh:
            group.HasLeftovers = true;
            break;
        }
    }
}

void TriggerTree::RefreshLeftovers()
{
    // Refreshing a trigger may take it out of its group, even end that group, but touches no other: each group's
    // queue is taken before any of it is worked off.
    for (const TriggerGroup* group : m_Refreshing) {
        if (!group->HasLeftovers)
            continue;
        m_Queued.clear();
        std::ranges::copy_if(group->Members, std::back_inserter(m_Queued), &ColliderProxy::m_IsQueued);
        for (ColliderProxy* trigger : m_Queued)
            trigger->Refresh();
    }
}

void TriggerTree::List(ColliderProxy& trigger)
{
    if (!std::exchange(trigger.m_IsListed, true))
        m_Listeners.emplace_back(&trigger.Owner());
}

void TriggerTree::SearchAll(const Simulation& simulation)
{
    // Searches are only ever added, so that each keeps its room for the trigger in that place at the next step.
    if (m_Searches.size() < m_Listeners.size())
        m_Searches.resize(m_Listeners.size());
    Jobs::ParallelFor(m_Listeners.size(), SearchesPerJob,
                      [&](std::size_t index) { SearchFor(simulation, m_Listeners[index], m_Searches[index]); });
}

void TriggerTree::SearchFor(const Simulation& simulation, const Handle<Collider>& listener, Search& search)
{
    // A trigger that lost its listeners, or its group, is no longer searched, and what it overlapped stays as it was.
    search.Changes.clear();
    Collider* trigger = listener.Get();
    search.IsListened = trigger && trigger->Proxy().m_TriggerGroup &&
                        (trigger->OnTriggerEnter.HasHandlers() || trigger->OnTriggerExit.HasHandlers());
    if (trigger)
        trigger->Proxy().m_IsListed = search.IsListened;
    if (!search.IsListened)
        return;
    FindOverlaps(simulation, trigger->Proxy(), *trigger->Proxy().m_TriggerGroup, search.Found);
    FindChanges(*trigger, search);
}

void TriggerTree::FindChanges(Collider& trigger, Search& search)
{
    std::vector<Handle<Collider>>& before = trigger.Proxy().Overlapping();
    for (const Handle<Collider>& other : before) {
        if (!Contains(search.Found, other))
            search.Changes.push_back({&trigger, other, false});
    }
    for (const Handle<Collider>& other : search.Found) {
        if (!Contains(before, other))
            search.Changes.push_back({&trigger, other, true});
    }
    // The old list's room serves the next step's search.
    std::swap(before, search.Found);
}

void TriggerTree::DropUnlistened()
{
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_Listeners.size(); ++index) {
        const Search& search = m_Searches[index];
        if (!search.IsListened)
            continue;
        m_Changes.insert(m_Changes.end(), search.Changes.begin(), search.Changes.end());
        m_Listeners[kept++] = m_Listeners[index];
    }
    m_Listeners.resize(kept);
}

void TriggerTree::RaiseChanges()
{
    for (const Change& change : m_Changes) {
        if (change.Trigger && change.Other)
            (change.HasEntered ? change.Trigger->OnTriggerEnter : change.Trigger->OnTriggerExit).Raise(*change.Other);
    }
    m_Changes.clear();
}

void TriggerTree::Report(const Simulation& simulation)
{
    Refresh();
    // Each search reads the world and writes only its own trigger's lists, so they run side by side; what they found
    // is told in the listeners' order, and only once every search is done, so that no handler sees a world that is
    // half searched.
    SearchAll(simulation);
    DropUnlistened();
    RaiseChanges();
}

} // namespace Quarro::Physics
