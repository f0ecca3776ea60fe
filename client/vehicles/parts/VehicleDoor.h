#pragma once

#include "client/vehicles/parts/VehicleHingePart.h"

namespace Quarro::Vehicles {

class VehicleSeat;

/// Hinged at its front edge.
class VehicleDoor final : public VehicleHingePart {
public:
    /// The one that it serves, if any.
    Handle<VehicleSeat> Seat;

private:
    Vec3 GetHingeJointAxis() const override { return Axis::Up; }
    float OpeningSign() const override { return SignOf(VehiclePartSide::Left, VehiclePartSide::Right); }
};

} // namespace Quarro::Vehicles
