#include "engine/physics/bullet/Simulation.h"

#include "engine/async/Jobs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Tunnelling.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro::Physics {
namespace {

/// Posing a character's object and telling its hit boxes costs some thousands of instructions, and most of the time
/// goes on reading bones that a crowd has pushed out of the cache. Fewer bodies than this still lie in the main
/// thread's cache, where it poses them faster than jobs would, and leaves them for the hooks that read them next.
constexpr std::size_t FewestPosedInJobs = 256;
/// A crowd is posed in jobs of this many.
constexpr std::size_t BodiesPerJob = 128;

/// Refreshing one component may queue another.
template <class T>
void RefreshQueued(std::vector<Handle<T>>& queue)
{
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (T* component = queue[i].Get())
            component->Proxy().Refresh();
    }
    queue.clear();
}

} // namespace

Simulation::Simulation()
{
    m_World.getDispatchInfo().m_useContinuous = false;
    // A body that moves has its box refreshed after every step, so that queries between steps find it where it went.
    // Left to itself, the broadphase would also look for that body's new pairs there and then, a walk of both trees for
    // each body; deferred, one walk of the trees in the next step finds every new pair at once, before any is used.
    m_Broadphase.m_deferedcollide = true;
    Contacts::InstallRules();
}

const std::shared_ptr<Simulation>& Simulation::Current()
{
    return PhysicsWorld::Get().SharedSimulation();
}

void Simulation::Add(BodyProxy& body)
{
    if (std::ranges::find(m_Bodies, &body) == m_Bodies.end())
        m_Bodies.push_back(&body);
    if (body.Settings.IsKinematic)
        m_World.addRigidBody(&body.Native(), btBroadphaseProxy::KinematicFilter, MeetsMovingBodiesOnly);
    else
        m_World.addRigidBody(&body.Native(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void Simulation::Remove(BodyProxy& body)
{
    for (JointProxy* joint : m_Joints)
        joint->LetGoOf(body);
    m_World.removeRigidBody(&body.Native());
    std::erase(m_Bodies, &body);
}

void Simulation::Add(JointProxy& joint)
{
    m_Joints.push_back(&joint);
}

void Simulation::Remove(JointProxy& joint)
{
    std::erase(m_Joints, &joint);
}

void Simulation::ForgetContacts(btCollisionObject& object)
{
    m_Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &m_Dispatcher);
}

void Simulation::Queue(Collider& collider)
{
    HeldQueues* held = HeldQueues::OfThisThread();
    (held ? held->Colliders : m_ChangedColliders).emplace_back(&collider);
}

void Simulation::Queue(RigidBody& body)
{
    HeldQueues* held = HeldQueues::OfThisThread();
    (held ? held->Bodies : m_ChangedBodies).emplace_back(&body);
}

void Simulation::Refresh()
{
    RefreshQueued(m_ChangedColliders);
    RefreshQueued(m_ChangedBodies);
}

void Simulation::SetLayersCollide(Layer first, Layer second, bool collide)
{
    const auto row = static_cast<std::size_t>(first);
    const auto column = static_cast<std::size_t>(second);
    m_LayersApart.at(row).set(column, !collide);
    m_LayersApart.at(column).set(row, !collide);
}

bool Simulation::LayersCollide(Layer first, Layer second) const
{
    return !m_LayersApart.at(static_cast<std::size_t>(first)).test(static_cast<std::size_t>(second));
}

/// Posing an object runs hooks, and those may add or remove bodies.
template <class Visit>
void Simulation::ForEachBody(Visit visit)
{
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) // NOLINT(modernize-loop-convert)
        visit(*m_Bodies[i]);
}

void Simulation::ShowSimulatedPoses()
{
    ShowPoses([](BodyProxy& body) { return body.CurrentPose(); });
}

template <class Choose>
void Simulation::ShowPoses(Choose choose)
{
    // A new pose walks the bones below the object, and in a crowd those walks are nearly all of the pass, so each
    // body's runs in a job. What the walk would queue waits in the body's own lists, and is queued here, body after
    // body (see `HeldQueues`). A body that takes more than what lies below its object is shown here afterwards, as if
    // it came after the others: one whose object somebody else has moved, one with a collider that may have left it,
    // or one with another body above or below it.
    FindNestedBodies();
    std::size_t count = 0;
    for (BodyProxy* body : m_Bodies) {
        if (count == m_Showing.size())
            m_Showing.emplace_back();
        Showing& showing = m_Showing[count];
        showing.Body = body;
        showing.Owner = &body->Owner();
        showing.InJob = body->ShowsOnlyBelow() && !std::ranges::binary_search(m_Nested, body);
        if (showing.InJob) {
            showing.Pose = choose(*body);
            if (showing.Pose == body->ShownPose())
                continue;
            // Every job reads the pose of what lies above its object, and none writes it.
            if (const SceneObject* parent = body->Owner().Object().Parent())
                parent->Anchor();
        }
        ++count;
    }

    Jobs::ParallelFor(count, count < FewestPosedInJobs ? count : BodiesPerJob, [this](std::size_t index) {
        Showing& showing = m_Showing[index];
        if (!showing.InJob)
            return;
        showing.Held.Clear();
        const HeldQueues::Scope holding(showing.Held);
        showing.Body->Show(showing.Pose);
    });

    // Everything held is queued before any hook runs here, so that a hook that ends a trigger group finds it queued.
    for (std::size_t index = 0; index < count; ++index) {
        const HeldQueues& held = m_Showing[index].Held;
        if (!m_Showing[index].InJob)
            continue;
        m_ChangedColliders.insert(m_ChangedColliders.end(), held.Colliders.begin(), held.Colliders.end());
        m_ChangedBodies.insert(m_ChangedBodies.end(), held.Bodies.begin(), held.Bodies.end());
        m_Triggers.AddMoved(held.Groups);
    }
    for (std::size_t index = 0; index < count; ++index) {
        // Showing a body here runs hooks, and those may have taken bodies out of the world.
        const Showing& showing = m_Showing[index];
        if (RigidBody* owner = showing.Owner.Get(); !showing.InJob && owner && owner->Proxy().IsInWorld())
            owner->Proxy().Show(choose(owner->Proxy()));
    }
}

void Simulation::FindNestedBodies()
{
    m_Nested.clear();
    for (const BodyProxy* body : m_Bodies) {
        for (const SceneObject* above = body->Owner().Object().Parent(); above; above = above->Parent()) {
            if (const RigidBody* other = above->GetComponent<RigidBody>(); other && other->Proxy().IsInWorld()) {
                m_Nested.push_back(body);
                m_Nested.push_back(&other->Proxy());
            }
        }
    }
    std::ranges::sort(m_Nested);
}

void Simulation::Step(float deltaSeconds)
{
    Refresh();
    for (JointProxy* joint : m_Joints)
        joint->PrepareStep(deltaSeconds);
    Refresh();
    ForEachBody([&](BodyProxy& body) { body.PrepareStep(deltaSeconds); });

    m_World.stepSimulation(deltaSeconds, 0);

    ForEachBody([&](BodyProxy& body) { PreventTunnelling(*this, body); });
    m_Contacts.Collect(m_Dispatcher);
    ForEachBody([](BodyProxy& body) { body.FinishStep(); });

    ReportBrokenJoints();
    m_Contacts.Report();
    Refresh();
    m_Triggers.Report(*this);
}

void Simulation::ReportBrokenJoints()
{
    std::vector<Handle<Joint>> broken;
    for (const JointProxy* joint : m_Joints) {
        if (joint->IsBroken())
            broken.emplace_back(&joint->Owner());
    }
    for (const Handle<Joint>& joint : broken) {
        if (joint)
            joint->Break();
    }
}

void Simulation::Interpolate(float share)
{
    ShowPoses([share](BodyProxy& body) { return body.InterpolatedPose(share); });
}

} // namespace Quarro::Physics
