/*
 * Handles two kinds of vehicle sync: each handler skips the sender's id, parses a record and hands
 * it to the pooled vehicle that the record names. A record that cannot be read changes nothing.
 */
#include "client/network/handlers/VehicleSync.h"

#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/PacketData.h"
#include "client/network/sync/SyncData.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"

namespace Quarro::Network {
namespace {

/// It does not matter who reported it.
constexpr std::size_t SenderBits = 16;

} // namespace

void OnUnoccupiedSync(PacketData& data)
{
    // The reader starts at the stream's current position, so these bits must go first.
    data.IgnoreBits(SenderBits);
    UnoccupiedSyncData record;
    if (!SyncData::ReadUnoccupiedPacket(data, record))
        return;
    if (auto* vehicle = Pools::Vehicles().Get(record.VehicleID))
        vehicle->OnReceiveUnoccupiedSync(record);
}

void OnTrailerSync(PacketData& data)
{
    data.IgnoreBits(SenderBits);
    TrailerSyncData record;
    if (!SyncData::ReadTrailerPacket(data, record))
        return;
    // Only a wheeled vehicle is asked for here, and a null result drops the report.
    if (auto* trailer = Pools::Vehicles().Get<Vehicles::Controllers::WheeledVehicle>(record.TrailerID))
        trailer->OnReceiveTrailerSync(record);
}

} // namespace Quarro::Network
