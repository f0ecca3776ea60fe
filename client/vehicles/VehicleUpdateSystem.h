#pragma once

#include "client/core/helpers/ScriptOrder.h"
#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

/// Runs every vehicle's share of a frame, and of a physics step, as one parallel job each.
class VehicleUpdateSystem final : public Component {
public:
    static constexpr int HookOrder = ScriptOrder(2);

    void OnFixedUpdate() override;
    void OnUpdate() override;
};

} // namespace Quarro::Vehicles
