#pragma once

/// One function for each file of this folder, which adds that file's handlers to the tables.
namespace Quarro::Network::RPCs {

// Players

// The world
void RegisterObjectHandlers();

// Vehicles

// What the player sees

// The page
void RegisterChatHandlers();
void RegisterScriptHandlers();

} // namespace Quarro::Network::RPCs
