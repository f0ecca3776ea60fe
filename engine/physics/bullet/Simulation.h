#pragma once

#include "engine/base/Handle.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Contacts.h"
#include "engine/physics/bullet/HeldQueues.h"
#include "engine/physics/bullet/TriggerTree.h"
#include "engine/scene/Layer.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace Quarro {
class RigidBody;
}

namespace Quarro::Physics {

class JointProxy;

/// The broadphase mask of what is not simulated: two such things never need a contact.
inline constexpr int MeetsMovingBodiesOnly = btBroadphaseProxy::DefaultFilter;

/// Bullet's world and the order of a step. Every proxy shares in owning it, so it ends after the last of them.
class Simulation {
public:
    Simulation();

    /// That of the running `PhysicsWorld`.
    static const std::shared_ptr<Simulation>& Current();

    btDiscreteDynamicsWorld& World() { return m_World; }
    const btDbvtBroadphase& Broadphase() const { return m_Broadphase; }
    TriggerTree& Triggers() { return m_Triggers; }
    const TriggerTree& Triggers() const { return m_Triggers; }

    /// Adding a body that is listed already only hands it to Bullet again.
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void Add(JointProxy& joint);
    void Remove(JointProxy& joint);
    void ForgetContacts(btCollisionObject& object);

    void Queue(Collider& collider);
    void Queue(RigidBody& body);
    /// Works in every change to solid colliders and bodies.
    void Refresh();

    void SetLayersCollide(Layer first, Layer second, bool collide);
    bool LayersCollide(Layer first, Layer second) const;

    void ShowSimulatedPoses();
    void Step(float deltaSeconds);
    void Interpolate(float share);

private:
    /// Leaves out Bullet's walks over every object: the proxies keep boxes and kinematic velocities up themselves.
    class LeanWorld final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void updateAabbs() override {}
        void saveKinematicState(btScalar /*deltaSeconds*/) override {}
    };

    /// A body in a pass that shows each its pose.
    struct Showing {
        BodyProxy* Body = nullptr;
        Handle<RigidBody> Owner;
        /// Whether its object is posed in a job, and with what.
        bool InJob = false;
        BodyProxy::Pose Pose;
        HeldQueues Held;
    };

    template <class Visit>
    void ForEachBody(Visit visit);
    template <class Choose>
    void ShowPoses(Choose choose);
    void FindNestedBodies();
    void ReportBrokenJoints();

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    LeanWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    TriggerTree m_Triggers;
    Contacts m_Contacts;
    std::vector<BodyProxy*> m_Bodies;
    // What a pass that shows poses works off, kept so that it allocates nothing.
    std::vector<Showing> m_Showing;
    /// The bodies with another body in the world above or below them, in the order of their addresses.
    std::vector<const BodyProxy*> m_Nested;
    std::vector<JointProxy*> m_Joints;
    std::vector<Handle<Collider>> m_ChangedColliders;
    std::vector<Handle<RigidBody>> m_ChangedBodies;
    std::array<std::bitset<LayerCount>, LayerCount> m_LayersApart;
};

} // namespace Quarro::Physics
