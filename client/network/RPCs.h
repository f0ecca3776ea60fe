#pragma once

#include "engine/base/Event.h"

/// The registry of RPC handlers. The core ones are in `handlers/`, one file for each concept.
namespace Quarro::Network::RPCs {

/// Raised once the core handlers are in, for other areas to add theirs to `RakNetClient`'s tables.
inline Event<> OnRegistration;

/// Fills the tables of the live `RakNetClient`. Called once for each.
void Registration();

} // namespace Quarro::Network::RPCs
