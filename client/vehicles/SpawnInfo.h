#pragma once

#include "client/vehicles/looks/LicensePlateType.h"

#include <optional>

namespace Quarro::Vehicles::CustomFeatures {

/// What the server has said of a vehicle that is not built yet.
struct SpawnInfo {
    bool Engine = false;
    /// Locked.
    bool Doors = false;
    /// Open.
    bool Bonnet = false;
    bool Boot = false;
    bool Lights = false;
    std::optional<CustomFeatures::LicensePlate> LicensePlate;
};

} // namespace Quarro::Vehicles::CustomFeatures
