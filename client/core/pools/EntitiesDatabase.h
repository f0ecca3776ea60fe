#pragma once

#include <vector>

namespace Quarro::Vehicles {
class VehicleWheel;
class WheeledVehiclePhysics;
class WheelPhysics;
namespace Controllers {
class BaseVehicle;
}
} // namespace Quarro::Vehicles

/// The vehicle components that are enabled, in the order they were. Each lists and unlists itself, on the main thread;
/// the vehicle systems' jobs go by their places in here.
namespace Quarro::Entities::EntitiesDatabase {

inline constinit std::vector<Quarro::Vehicles::WheelPhysics*> WheelPhysics;
inline constinit std::vector<Quarro::Vehicles::WheeledVehiclePhysics*> WheeledVehiclePhysics;
inline constinit std::vector<Quarro::Vehicles::VehicleWheel*> VehicleWheels;
inline constinit std::vector<Quarro::Vehicles::Controllers::BaseVehicle*> Vehicles;

} // namespace Quarro::Entities::EntitiesDatabase
