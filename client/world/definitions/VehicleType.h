#pragma once

namespace Quarro::Definitions {

/// `Bike` is a bicycle.
enum class VehicleType { Automobile, Motorbike, Quad, Bike, Airplane, Helicopter, Boat, Train, Trailer };

} // namespace Quarro::Definitions
