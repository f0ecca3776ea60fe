#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace Quarro::Physics::Buoyancy {

/// What all water has in common. It must exist before any vehicle touches water.
class BuoyancySettings final : public Component, public Service<BuoyancySettings> {
public:
    /// The share of its velocity that a floating boat loses per second.
    float Viscosity = 0.5f;
};

} // namespace Quarro::Physics::Buoyancy
