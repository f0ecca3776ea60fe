#pragma once

#include "client/vehicles/parts/VehicleHingePart.h"

namespace Quarro::Vehicles {

/// Hinged at its rear edge.
class VehicleBonnet final : public VehicleHingePart {
private:
    Vec3 GetHingeJointAxis() const override { return Axis::Left; }
    float OpeningSign() const override { return SignOf(VehiclePartSide::Front, VehiclePartSide::Rear); }
};

} // namespace Quarro::Vehicles
