#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

#include <limits>
#include <memory>

namespace Quarro {

namespace Physics {
class JointProxy;
}

/// Ties the rigid body of its object to another body or to the world. It holds from `Connect` on, and the bodies' poses
/// at that moment are its rest pose. Disabling or destroying it lets go at once. Main thread only.
class Joint : public Component {
public:
    static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

    ~Joint() override;

    /// Raised after the step in which the break force was exceeded or the other body was found gone.
    /// The joint then destroys itself.
    Event<> OnBreak;

    /// Lets go, raises `OnBreak` and destroys the joint.
    void Break();

    /// For the physics module itself: called before each step while the joint holds.
    virtual void Drive(float deltaSeconds) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint();
    Physics::JointProxy& Proxy() const { return *m_Proxy; }

private:
    std::unique_ptr<Physics::JointProxy> m_Proxy;
};

} // namespace Quarro
