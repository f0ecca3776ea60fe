#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

class WheeledVehiclePhysics;

/// Turns its object with the steering.
class Handlebars final : public Component {
public:
    /// `axis` is in world space, as the vehicle now stands.
    void Setup(WheeledVehiclePhysics& physics, Vec3 axis);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<WheeledVehiclePhysics> m_Physics;
    Vec3 m_Axis;
    /// Straight ahead.
    Quat m_Rotation;
};

} // namespace Quarro::Vehicles
