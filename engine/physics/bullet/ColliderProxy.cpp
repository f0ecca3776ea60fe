/*
 * Turns a collider into a Bullet shape and keeps it in one of three places: a trigger group, the
 * compound of the nearest body above, or a static object of its own. Changes and moves only queue
 * the collider. `Refresh` then either moves the shape it has or detaches it, builds another and
 * attaches that, while `MoveInGroup` is a shorter path for triggers that have merely moved.
 * `m_HasChanged` means that shape and body may be out of date, and `m_IsQueued` that a refresh is
 * due.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Physics {
namespace {

/// A world scale wavers by about this share as its object turns.
constexpr float ScaleNoise = 1e-3f;

bool IsSameScale(Vec3 first, Vec3 second)
{
    // The tolerance is relative and per axis: a scale of 2 may differ by 0.002, and a scale of 0
    // must match exactly.
    return glm::all(glm::lessThanEqual(glm::abs(first - second), glm::abs(first) * ScaleNoise));
}

/// The pose of `object` in metres from `ancestor`. It is made of local poses only, so it comes out the same to the last
/// bit wherever the ancestor goes.
btTransform PoseBelow(const SceneObject& ancestor, Vec3 ancestorScale, const SceneObject& object)
{
    Vec3 position;
    Quat rotation;
    // `ancestor` must be `object` itself or lie above it, or the walk runs off the top of the
    // tree. Its own local pose is left out.
    for (const SceneObject* link = &object; link != &ancestor; link = link->Parent()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    return ToBullet(position * ancestorScale, rotation);
}

} // namespace

ColliderProxy::ColliderProxy(Collider& owner) : m_Owner(owner), m_Simulation(Simulation::Current()) {}

ColliderProxy::~ColliderProxy()
{
    Detach();
}

void ColliderProxy::Enable()
{
    m_Object = &m_Owner.Object();
    // Has to precede `MarkChanged`, since `Queue` turns away a disabled collider.
    m_IsEnabled = true;
    MarkChanged();
}

void ColliderProxy::Disable()
{
    m_IsEnabled = false;
    m_HasChanged = true;
    Detach();
    // Dropped without notice: a trigger that comes back reports what it then overlaps as new.
    m_Overlapping.clear();
}

void ColliderProxy::MarkChanged()
{
    m_HasChanged = true;
    // It may be waiting in the triggers' queue, which is worked off less often.
    m_IsQueued = false;
    Queue();
}

void ColliderProxy::MarkMoved()
{
    // When the body poses its object, a solid collider keeps its place within the compound. A
    // trigger has no compound and is queued, as its pose is in world space.
    const bool movesWithItsBody = m_Compound && m_Compound->IsPosingObject();
    if (!movesWithItsBody)
        Queue();
}

void ColliderProxy::Queue()
{
    if (!m_IsEnabled || std::exchange(m_IsQueued, true))
        return;
    if (m_TriggerGroup && !m_HasChanged)
        m_Simulation->Triggers().QueueMoved(*this);
    else
        m_Simulation->Queue(m_Owner);
}

void ColliderProxy::Refresh()
{
    if (!std::exchange(m_IsQueued, false) || !m_IsEnabled)
        return;

    const SceneObject& object = *m_Object;
    const Vec3 scale = object.Scale();
    if (!IsUsable(object.Position()) || !IsUsable(object.Rotation())) {
        // This drops the shape too, so the next refresh with a usable pose builds it anew instead
        // of calling `Move`.
        Detach();
        return;
    }
    if (m_Shape && !m_HasChanged && IsSameScale(scale, m_Scale)) {
        Move();
        return;
    }

    // Detaching comes first because it needs the old compound or group, and because `FindPose`
    // takes a collider that has a group for a trigger.
    Detach();
    m_Body = FindBody();
    m_HasChanged = false;
    m_Scale = scale;
    m_Geometry = m_Owner.GeometryAt(scale);
    m_Shape = MakeShape(m_Geometry);
    // Without a shape the collider stays out of the world, and each later refresh tries again.
    if (m_Shape)
        Attach();
}

ColliderProxy::GroupMove ColliderProxy::MoveInGroup()
{
    // A changed trigger may no longer lie below its group's body, so not even its object is read here.
    if (!m_IsQueued || !m_IsEnabled || m_HasChanged || !m_Shape)
        return GroupMove::LeftToRefresh;
    const SceneObject& object = *m_Object;
    if (!IsUsable(object.Position()) || !IsUsable(object.Rotation()) || !IsSameScale(object.Scale(), m_Scale))
        return GroupMove::LeftToRefresh;

    // Cleared only past the early returns: `Refresh` does nothing for a collider that is no longer
    // queued.
    m_IsQueued = false;
    const btTransform pose = FindPose();
    if (pose == m_Pose)
        return GroupMove::Kept;
    m_Pose = pose;
    return GroupMove::Moved;
}

void ColliderProxy::Attach()
{
    m_Shape->setUserPointer(this);
    m_Pose = FindPose();
    if (m_Owner.IsTrigger()) {
        m_TriggerGroup = &m_Simulation->Triggers().Add(*this, m_Body ? m_Body.Id() : m_Owner.TrackingId());
        // Handlers added before there was a group could not enlist the trigger, so that is done
        // now.
        if (m_Owner.OnTriggerEnter.HasHandlers() || m_Owner.OnTriggerExit.HasHandlers())
            Listen();
    } else if (m_Body) {
        m_Compound = &m_Body->Proxy();
        m_Compound->Add(*this);
    } else {
        // Its user pointer stays null, by which `BodyProxy::Of` tells it from a body.
        m_Static = std::make_unique<btCollisionObject>();
        m_Static->setCollisionShape(m_Shape.get());
        m_Static->setWorldTransform(m_Pose);
        m_Static->setActivationState(ISLAND_SLEEPING);
        m_Simulation->World().addCollisionObject(m_Static.get(), btBroadphaseProxy::StaticFilter,
                                                 MeetsMovingBodiesOnly);
    }
}

// May be called repeatedly, as each holder is checked and then cleared. The shape is freed last,
// since the static object points to it until it has left the world.
void ColliderProxy::Detach()
{
    if (m_TriggerGroup) {
        m_Simulation->Triggers().Remove(*this);
        m_TriggerGroup = nullptr;
    }
    if (m_Compound)
        std::exchange(m_Compound, nullptr)->Remove(*this);
    if (m_Static)
        m_Simulation->World().removeCollisionObject(m_Static.get());
    m_Static.reset();
    m_Shape.reset();
}

void ColliderProxy::Move()
{
    const btTransform pose = FindPose();
    // Worth an exact test: a solid collider's pose is made of local poses, so it matches to the
    // bit while the body travels, and the compound is not rebuilt.
    if (pose == m_Pose)
        return;

    m_Pose = pose;
    if (m_TriggerGroup) {
        m_Simulation->Triggers().Update(*this);
    } else if (m_Compound) {
        m_Compound->MarkShapeChanged();
    } else {
        // `Move` runs only with a shape, and a shape is always attached, so `m_Static` exists
        // here.
        m_Static->setWorldTransform(m_Pose);
        m_Simulation->World().updateSingleAabb(m_Static.get());
    }
}

btTransform ColliderProxy::FindPose() const
{
    const SceneObject& object = *m_Object;
    const btTransform offset = ToBullet(m_Geometry.Center, m_Geometry.Rotation);
    // One of a group is a trigger, known without a look at its body or its collider.
    if (!m_TriggerGroup && m_Body && !m_Owner.IsTrigger())
        return PoseBelow(m_Body->Object(), m_Body->Proxy().Scale(), object) * offset;
    return ToBullet(object.Position(), object.Rotation()) * offset;
}

PlacedShape ColliderProxy::Placed() const
{
    // Needs a shape. In a compound `m_Pose` is relative to the object, not to the centre of mass,
    // hence `ObjectPose` and not Bullet's own transform.
    return {*m_Shape, m_Compound ? m_Compound->ObjectPose() * m_Pose : m_Pose};
}

RigidBody* ColliderProxy::Body() const
{
    // Until the refresh, `m_Body` may name a body that this collider no longer lies below, so the
    // tree is searched instead.
    return m_HasChanged ? FindBody() : m_Body.Get();
}

RigidBody* ColliderProxy::FindBody() const
{
    for (SceneObject* object = &m_Owner.Object(); object; object = object->Parent()) {
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body && body->Proxy().IsInWorld())
            return body;
    }
    return nullptr;
}

void ColliderProxy::Listen()
{
    if (m_TriggerGroup)
        m_Simulation->Triggers().List(*this);
}

void ColliderProxy::Ignore(const Collider& other, bool ignore)
{
    // Clears out dead entries and any earlier one for `other`, so ignoring twice leaves a single
    // entry and `ignore` = false leaves none.
    std::erase_if(m_Ignored, [&](const Handle<const Collider>& entry) { return !entry || entry.Get() == &other; });
    if (ignore)
        m_Ignored.emplace_back(&other);
    // A new compound has no contacts yet, so the pair is judged anew.
    if (m_Compound)
        m_Compound->MarkShapeChanged();
}

bool ColliderProxy::Meets(const ColliderProxy& other) const
{
    const TrackedId otherId = other.m_Owner.TrackingId();
    // Only this collider's own list is searched; what `other` ignores has no say here.
    return m_Simulation->LayersCollide(m_Owner.Object().GetLayer(), other.m_Owner.Object().GetLayer()) &&
           std::ranges::find(m_Ignored, otherId, &Handle<const Collider>::Id) == m_Ignored.end();
}

} // namespace Quarro::Physics
