#pragma once

#include "client/network/sync/SyncRecords.h"

/// Whether two records are so alike that nobody needs to hear of the second.
namespace Quarro::Players {

bool IsSpectateSyncDataEquals(const Network::SpectateSyncData& a, const Network::SpectateSyncData& b);
bool IsPassengerSyncDataEquals(const Network::PassengerSyncData& a, const Network::PassengerSyncData& b);
bool IsDriveSyncDataEquals(const Network::DriveSyncData& a, const Network::DriveSyncData& b);
bool IsOnFootSyncDataEquals(const Network::OnFootSyncData& a, const Network::OnFootSyncData& b);

} // namespace Quarro::Players
