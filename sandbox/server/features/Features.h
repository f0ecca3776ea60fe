#pragma once

namespace Quarro::Sandbox::Server {

class Realm;

/// Everything that the sandbox offers.
void AddFeatures(Realm& realm);

// One for each file of this folder.

// Talking
void AddChat(Realm& realm);
void AddCommands(Realm& realm);
void AddClientCalls(Realm& realm);

// Players
void AddSpawning(Realm& realm);
void AddPlayerStreaming(Realm& realm);
void AddSyncRelay(Realm& realm);
void AddScores(Realm& realm);
void AddTravel(Realm& realm);
void AddLooks(Realm& realm);
void AddOutfits(Realm& realm);
void AddSpectating(Realm& realm);
void AddGestures(Realm& realm);

// Fighting
void AddHealth(Realm& realm);
void AddArmoury(Realm& realm);

// Vehicles
void AddGarage(Realm& realm);
void AddParking(Realm& realm);
void AddVehicleCommands(Realm& realm);
void AddWorkshop(Realm& realm);

// Sound
void AddVoices(Realm& realm);
void AddMusicBox(Realm& realm);

// The town
void AddLandmarks(Realm& realm);
void AddTimeOfDay(Realm& realm);
void AddTour(Realm& realm);
void AddScenery(Realm& realm);
void AddPickups(Realm& realm);
void AddCheckpoints(Realm& realm);
void AddGates(Realm& realm);
void AddBuilding(Realm& realm);

// Its inhabitants
void AddNpcs(Realm& realm);
void AddStrollers(Realm& realm);
void AddMotorists(Realm& realm);

} // namespace Quarro::Sandbox::Server
