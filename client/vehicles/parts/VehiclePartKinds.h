/*
 * Names the roles that a vehicle part can play and its sides.
 */
#pragma once

namespace Quarro::Vehicles {

enum class VehiclePartType { Door, Seat, Exhaust, Bonnet, Boot, Misc, Hookup };
enum class VehiclePartSide { None, Left, Right, Front, Rear };

} // namespace Quarro::Vehicles
