#include "client/network/handlers/PlayerSync.h"

#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/sync/SyncData.h"
#include "client/players/RemotePlayer.h"

namespace Quarro::Network {
namespace {

using Players::RemotePlayer;

template <class Record>
void HandOver(PacketData& data, bool (*read)(PacketData&, Record&), void (RemotePlayer::*take)(const Record&))
{
    RemotePlayer* player = Pools::Players().GetRemote(data.ReadUInt16());
    if (Record record; read(data, record) && player)
        (player->*take)(record);
}

} // namespace

void OnPlayerSync(PacketData& data)
{
    HandOver(data, SyncData::ReadOnFootPacket, &RemotePlayer::StoreOnFootFullSyncData);
}

void OnVehicleSync(PacketData& data)
{
    HandOver(data, SyncData::ReadDrivePacket, &RemotePlayer::StoreDriveFullSyncData);
}

void OnPassengerSync(PacketData& data)
{
    HandOver(data, SyncData::ReadPassengerPacket, &RemotePlayer::StorePassengerFullSyncData);
}

void OnAimSync(PacketData& data)
{
    HandOver(data, SyncData::ReadAimPacket, &RemotePlayer::UpdateAimFromSyncData);
}

void OnBulletSync(PacketData& data)
{
    HandOver(data, SyncData::ReadBulletPacket, &RemotePlayer::OnBulletSync);
}

} // namespace Quarro::Network
