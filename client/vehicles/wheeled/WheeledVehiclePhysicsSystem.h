#pragma once

#include "client/core/helpers/ScriptOrder.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro::Vehicles {

/// Advances every wheeled vehicle. In each step it copies what the jobs need, casts all the wheels' rays in one batch,
/// works out every vehicle's forces in parallel, and applies them in the order of the list. No job writes to anything
/// but its own wheel or vehicle, so the outcome is the same on any number of threads.
class WheeledVehiclePhysicsSystem final : public Component {
public:
    static constexpr int HookOrder = ScriptOrder(1);

    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void CreateRaycastsStorage();
    void CompleteRaycastCommandJob();

    // Their contents mean nothing between steps; they are kept for their memory.
    std::vector<Physics::RayCommand> m_RaycastCommands;
    std::vector<RayHit> m_RaycastHits;
};

} // namespace Quarro::Vehicles
