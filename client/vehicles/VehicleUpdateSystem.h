#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

/// Runs every vehicle's share of a frame, and of a physics step, as one parallel job each.
class VehicleUpdateSystem final : public Component {
public:
    void OnFixedUpdate() override;
    void OnUpdate() override;
};

} // namespace Quarro::Vehicles
