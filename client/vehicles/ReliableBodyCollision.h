#pragma once

#include "engine/scene/Component.h"

namespace Quarro {
class RigidBody;
}

namespace Quarro::Physics::Collision {

/// Shortens the whole game's physics step while the body on its object is fast and about to hit something, so that the
/// crash is simulated rather than corrected. Only the vehicle that the local player drives has one.
class ReliableBodyCollision final : public Component {
public:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    float SecondsToImpact() const;

    Handle<RigidBody> m_Body;
};

} // namespace Quarro::Physics::Collision
