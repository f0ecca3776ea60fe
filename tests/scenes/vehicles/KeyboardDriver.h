#pragma once

namespace Quarro::Sandbox::Server {
class Route;
}

namespace Quarro::Vehicles::Controllers {
class WheeledVehicle;
}

namespace Quarro::Testing {

class GameClient;

/// Drives the first so many metres of a route by the keyboard alone, and gives the highest gear used.
/// The route is in the engine's axes.
int DriveAlong(GameClient& game, const Vehicles::Controllers::WheeledVehicle& vehicle,
               const Sandbox::Server::Route& route, float metres);

} // namespace Quarro::Testing
