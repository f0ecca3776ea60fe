#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro::Vehicles {

struct Propellers {
    Handle<SceneObject> propellerObject;
    /// In the object's own axes.
    Vec3 rotationAxis;
    /// Degrees per second at full rotor speed.
    float rotationSpeed = 0.0f;
};

/// Spins a helicopter's rotors.
class PartControllers final : public Component {
public:
    std::vector<Propellers> propellers;

    /// Once per physics step, with the share of full rotor speed.
    void RotatePropellers(float speedMultiplier) const;
};

} // namespace Quarro::Vehicles
