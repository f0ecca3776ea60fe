#pragma once

#include "sandbox/server/Realm.h"
#include "sandbox/server/wire/Records.h"

/// Each notes where a player is and what they are doing, and passes the record on to those who see them. Clients'
/// records come through here, and bots make their own.
namespace Quarro::Sandbox::Server {

void Publish(Realm& realm, Player& player, const OnFootRecord& record);
void Publish(Realm& realm, Player& player, const DriverRecord& record);
void Publish(Realm& realm, Player& player, const PassengerRecord& record);

} // namespace Quarro::Sandbox::Server
