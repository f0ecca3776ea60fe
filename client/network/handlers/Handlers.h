#pragma once

/// One function for each file of this folder, which adds that file's handlers to the tables.
namespace Quarro::Network::RPCs {

// Players
void RegisterLocalPlayerHandlers();
void RegisterPlayerHandlers();
void RegisterActorHandlers();

// The world
void RegisterObjectHandlers();
void RegisterEditingHandlers();
void RegisterMarkerHandlers();
void RegisterTimeHandlers();

// Vehicles
void RegisterVehicleHandlers();

// What the player sees
void RegisterCameraHandlers();
void RegisterSpectateHandlers();

// The page
void RegisterRadarHandlers();
void RegisterChatHandlers();
void RegisterScriptHandlers();

} // namespace Quarro::Network::RPCs
