#pragma once

#include "engine/base/Color.h"

#include <cstdint>

/// The fixed palette in which servers name a vehicle's colours.
namespace Quarro::Vehicles::VehicleColors {

Color Get(std::uint8_t index);

} // namespace Quarro::Vehicles::VehicleColors
