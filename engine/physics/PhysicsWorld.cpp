/*
 * Creates the simulation and lets the frame loop drive it, showing simulated poses before the
 * steps, stepping by `Time::Delta()` and interpolating by `Time::StepFraction()`, while the free
 * functions set which layers and collider pairs meet.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/async/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsReaders.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/FrameLoop.h"

namespace Quarro {

PhysicsWorld::PhysicsWorld() : m_Simulation(std::make_shared<Physics::Simulation>())
{
    FrameLoop& loop = FrameLoop::Get();
    // The callbacks reach m_Simulation through `this`. m_Stages is declared after it, so it is
    // destroyed first.
    m_Stages.push_back(loop.OnBeforeSteps.Subscribe([this] { m_Simulation->ShowSimulatedPoses(); }));
    m_Stages.push_back(loop.OnPhysicsStep.Subscribe([this] { m_Simulation->Step(Time::Delta()); }));
    m_Stages.push_back(loop.OnInterpolate.Subscribe([this] { m_Simulation->Interpolate(Time::StepFraction()); }));
    Physics::AddComponentReaders();
}

PhysicsWorld::~PhysicsWorld() = default;

namespace Physics {

void SetLayersCollide(Layer first, Layer second, bool collide)
{
    Simulation::Current()->SetLayersCollide(first, second, collide);
}

bool LayersCollide(Layer first, Layer second)
{
    return Simulation::Current()->LayersCollide(first, second);
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore)
{
    // Both sides are told, so the pair is ignored whichever proxy is asked.
    first.Proxy().Ignore(second, ignore);
    second.Proxy().Ignore(first, ignore);
}

} // namespace Physics
} // namespace Quarro
