#pragma once

namespace Quarro::Vehicles {

/// Lets templates carry the components of boats.
void AddShipReaders();

} // namespace Quarro::Vehicles
