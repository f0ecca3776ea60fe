#include "client/core/pools/PickupPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/Text3DLabelPool.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/world/markers/Checkpoint.h"

namespace Quarro::Network::RPCs {
namespace {

using Entities::Checkpoint;

void CreatePickup(PacketData& data)
{
    Pools::Pickups().Create({
        .ID = data.ReadInt32(),
        .Model = data.ReadInt32(),
        .Type = data.ReadInt32(),
        .Position = data.ReadVector3(),
    });
}

void DestroyPickup(PacketData& data)
{
    Pools::Pickups().Remove(data.ReadInt32());
}

void Create3DTextLabel(PacketData& data)
{
    constexpr int MaxTextBytes = 4096;

    Pools::Text3DLables().Create({
        .ID = data.ReadUInt16(),
        .Color = data.ReadUInt32(),
        .Position = data.ReadVector3(),
        .Distance = data.ReadFloat(),
        .TestLOS = data.ReadByte(),
        .PlayerID = data.ReadUInt16(),
        .VehicleID = data.ReadUInt16(),
        .Text = data.DecodeString(MaxTextBytes),
    });
}

void Destroy3DTextLabel(PacketData& data)
{
    Pools::Text3DLables().Remove(data.ReadUInt16());
}

void SetCheckpoint(PacketData& data)
{
    const Vec3 position = data.ReadVector3();
    Checkpoint::SetSimple(position, data.ReadFloat());
}

void SetRaceCheckpoint(PacketData& data)
{
    constexpr std::size_t StyleBits = 8;
    constexpr std::size_t NextPositionBits = 96;

    data.IgnoreBits(StyleBits);
    const Vec3 position = data.ReadVector3();
    data.IgnoreBits(NextPositionBits);
    Checkpoint::SetRace(position, data.ReadFloat());
}

} // namespace

void RegisterMarkerHandlers()
{
    RakNetClient::OnRPC(RPC_Type::CreatePickup) += CreatePickup;
    RakNetClient::OnRPC(RPC_Type::DestroyPickup) += DestroyPickup;
    RakNetClient::OnRPC(RPC_Type::Create3DTextLabel) += Create3DTextLabel;
    RakNetClient::OnRPC(RPC_Type::Destroy3DTextLabel) += Destroy3DTextLabel;
    RakNetClient::OnRPC(RPC_Type::SetCheckpoint) += SetCheckpoint;
    RakNetClient::OnRPC(RPC_Type::DisableCheckpoint) += [](PacketData&) { Checkpoint::HideSimple(); };
    RakNetClient::OnRPC(RPC_Type::SetRaceCheckpoint) += SetRaceCheckpoint;
    RakNetClient::OnRPC(RPC_Type::DisableRaceCheckpoint) += [](PacketData&) { Checkpoint::HideRace(); };
}

} // namespace Quarro::Network::RPCs
