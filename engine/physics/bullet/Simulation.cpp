#include "engine/physics/bullet/Simulation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Tunnelling.h"

namespace Quarro::Physics {
namespace {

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
    m_ChangedColliders.emplace_back(&collider);
}

void Simulation::Queue(RigidBody& body)
{
    m_ChangedBodies.emplace_back(&body);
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
    ForEachBody([](BodyProxy& body) { body.ShowSimulatedPose(); });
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
    ForEachBody([&](BodyProxy& body) { body.ShowInterpolatedPose(share); });
}

} // namespace Quarro::Physics
