/*
 * Runs the registration function of each core area in turn, then raises an event so that other
 * areas can add their handlers.
 */
#include "client/network/RPCs.h"

#include "client/network/handlers/Handlers.h"

namespace Quarro::Network::RPCs {

void Registration()
{
    // Players
    RegisterLocalPlayerHandlers();
    RegisterPlayerHandlers();
    RegisterActorHandlers();

    // The world
    RegisterObjectHandlers();
    RegisterEditingHandlers();
    RegisterMarkerHandlers();
    RegisterTimeHandlers();

    // Vehicles
    RegisterVehicleHandlers();

    // What the player sees
    RegisterCameraHandlers();
    RegisterSpectateHandlers();

    // The page
    RegisterRadarHandlers();
    RegisterChatHandlers();
    RegisterScriptHandlers();

    // Raised last, so a handler added by a subscriber runs behind the core ones of the same RPC.
    OnRegistration.Raise();
}

} // namespace Quarro::Network::RPCs
