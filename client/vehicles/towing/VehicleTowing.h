#pragma once

#include "client/vehicles/towing/Coupling.h"

namespace Quarro::Vehicles {

/// A tow bar from the back of one car to the front of another, for as long as this lives. Neither sleeps meanwhile.
class VehicleTowing {
public:
    VehicleTowing(Controllers::Automobile& vehicle, Controllers::Automobile& trailer);
    ~VehicleTowing();

    Controllers::WheeledVehicle* Trailer() const { return m_Coupling.Towed(); }

private:
    void AllowSleep(bool isAllowed) const;

    Handle<Controllers::Automobile> m_Automobile;
    Coupling m_Coupling;
};

} // namespace Quarro::Vehicles
