#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

namespace Controllers {
class WheeledVehicle;
}

/// Turns the local player's controls into the steering and pedals of the wheeled vehicle on its object. On any other
/// kind it does nothing. The one axis that drives forwards brakes in reverse, and the other way round.
class VehicleInput final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { ReleaseControls(); }
    void OnUpdate() override;
    void OnDisable() override { ReleaseControls(); }

private:
    void ReleaseControls() const;

    Handle<Controllers::WheeledVehicle> m_Target;
};

} // namespace Quarro::Vehicles
