#pragma once

/// How the server and the page dress vehicles. A change for a vehicle that is not built yet waits for it, in the order
/// of arrival.
namespace Quarro::Vehicles::CustomVehicleRPCs {

/// Adds the six custom RPCs to the live table.
void OnRegistrationRPCs();
/// Binds the paint-job events of the page that is loaded now.
void RegisterBindings();

} // namespace Quarro::Vehicles::CustomVehicleRPCs
