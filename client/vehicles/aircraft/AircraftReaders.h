#pragma once

namespace Quarro::Vehicles {

/// Lets templates carry the components of helicopters and aeroplanes.
void AddAircraftReaders();

} // namespace Quarro::Vehicles
