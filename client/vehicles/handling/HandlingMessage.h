#pragma once

#include "client/vehicles/handling/CommonVehicleHandling.h"

namespace Quarro::Network {
class CheckedReader;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// A handling as a server sends it. Its figures are taken as they are, without the factors of the handling file.
struct HandlingMessage {
    /// From just after the vehicle's id.
    static HandlingMessage Read(Network::CheckedReader& reader);

    /// The vehicle keeps its gearing's top speed, which is not sent. For figures that its physics cannot work with it
    /// keeps its whole handling, with a warning.
    void ApplyTo(Controllers::BaseVehicle& vehicle) const;

    CommonVehicleHandling Handling;
    bool IsFinite = true;
};

} // namespace Quarro::Vehicles
