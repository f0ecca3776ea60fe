#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace Quarro {

class Collider;

namespace Physics {
class Simulation;
}

/// The simulation behind every body, collider, joint and query. It steps with the frame loop's fixed step.
/// Made after the `Runtime`. Main thread only.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// For the physics module itself.
    const std::shared_ptr<Physics::Simulation>& SharedSimulation() const { return m_Simulation; }

private:
    std::shared_ptr<Physics::Simulation> m_Simulation;
    Subscriptions m_Stages;
};

namespace Physics {

/// Metres per second squared.
inline constexpr Vec3 Gravity{0.0f, -Math::Gravity, 0.0f};

/// Whether bodies and triggers on two layers meet. At first all do. Queries go by their own mask instead.
void SetLayersCollide(Layer first, Layer second, bool collide);
bool LayersCollide(Layer first, Layer second);

/// Lets two colliders pass through each other, until this is undone or one of them is destroyed.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

} // namespace Physics
} // namespace Quarro
