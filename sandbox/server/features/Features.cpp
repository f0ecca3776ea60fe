/*
 * Registers every feature with the realm, one group after another.
 */
#include "sandbox/server/features/Features.h"

namespace Quarro::Sandbox::Server {

void AddFeatures(Realm& realm)
{
    // Talking
    AddChat(realm);
    AddCommands(realm);
    AddClientCalls(realm);

    // Players
    AddSpawning(realm);
    AddPlayerStreaming(realm);
    AddSyncRelay(realm);
    AddScores(realm);
    AddTravel(realm);
    AddLooks(realm);
    AddOutfits(realm);
    AddSpectating(realm);
    AddGestures(realm);

    // Fighting
    AddHealth(realm);
    AddArmoury(realm);

    // Vehicles
    AddGarage(realm);
    AddParking(realm);
    AddVehicleCommands(realm);
    AddWorkshop(realm);

    // Sound
    AddVoices(realm);
    AddMusicBox(realm);

    // The town
    AddLandmarks(realm);
    AddTimeOfDay(realm);
    AddTour(realm);
    // Gates and Building fetch Scenery from the realm in their constructors, so it has to be added
    // before them.
    AddScenery(realm);
    AddPickups(realm);
    AddCheckpoints(realm);
    AddGates(realm);
    AddBuilding(realm);

    // Its inhabitants
    AddNpcs(realm);
    AddStrollers(realm);
    AddMotorists(realm);
}

} // namespace Quarro::Sandbox::Server
