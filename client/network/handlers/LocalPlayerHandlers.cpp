#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/LocalPlayer.h"
#include "client/players/items/WeaponConvertTable.h"

#include <stdexcept>

namespace Quarro::Network::RPCs {
namespace {

Players::LocalPlayer& Local()
{
    return Pools::Players().LocalPlayer();
}

void PlayerInit(PacketData& data)
{
    constexpr std::size_t GameRulesBits = 104;
    data.IgnoreBits(GameRulesBits);
    Local().SetID(data.ReadUInt16());
}

void SetSpawnInfo(PacketData& data)
{
    Players::SpawnInfo spawnInfo;
    spawnInfo.Team = data.ReadByte();
    spawnInfo.Skin = data.ReadInt32();
    data.IgnoreBits(8);
    spawnInfo.Position = data.ReadVector3();
    spawnInfo.Rotation = data.ReadFloat();
    Local().SetSpawnInfo(spawnInfo);
}

void RequestSpawn(PacketData& /*data*/)
{
    Local().RequestSpawn();
}

void SetPlayerPos(PacketData& data)
{
    Local().Start(Local().SetPosition(WireSpace::ToPedPosition(data.ReadVector3()), false));
}

void SetPlayerFacingAngle(PacketData& data)
{
    Local().SetRotation(WireSpace::ToYaw(data.ReadFloat()));
}

void PutPlayerInVehicle(PacketData& data)
{
    const std::uint16_t vehicleID = data.ReadUInt16();
    Local().PutInVehicle(vehicleID, data.ReadByte());
}

void RemovePlayerFromVehicle(PacketData& /*data*/)
{
    Local().RemoveFromVehicle(false);
}

void SetPlayerHealth(PacketData& data)
{
    Local().SetHealth(data.ReadFloat());
}

void SetPlayerArmour(PacketData& data)
{
    Local().SetArmour(data.ReadFloat());
}

void ResetPlayerWeapons(PacketData& /*data*/)
{
    Local().Items().RemoveWeapons();
}

void GivePlayerWeapon(PacketData& data)
{
    const int weapon = data.ReadInt32();
    const int ammunition = data.ReadInt32();
    const std::optional<std::string_view> id = Items::WeaponConvertTable::ToID(weapon);
    if (!id)
        throw std::out_of_range(fmt::format("There is no weapon {}", weapon));
    Local().Items().Add(*id, ammunition);
}

void SetPlayerInterior(PacketData& data)
{
    Local().SetInterior(data.ReadByte());
}

void TogglePlayerControllable(PacketData& data)
{
    Local().ToggleFreeze(Players::LocalPlayer::ServerFreeze, data.ReadByte() == 0, false);
}

} // namespace

void RegisterLocalPlayerHandlers()
{
    RakNetClient::OnRPC(RPC_Type::PlayerInit) += PlayerInit;
    RakNetClient::OnRPC(RPC_Type::SetSpawnInfo) += SetSpawnInfo;
    RakNetClient::OnRPC(RPC_Type::RequestSpawn) += RequestSpawn;
    RakNetClient::OnRPC(RPC_Type::SetPlayerPos) += SetPlayerPos;
    RakNetClient::OnRPC(RPC_Type::SetPlayerFacingAngle) += SetPlayerFacingAngle;
    RakNetClient::OnRPC(RPC_Type::PutPlayerInVehicle) += PutPlayerInVehicle;
    RakNetClient::OnRPC(RPC_Type::RemovePlayerFromVehicle) += RemovePlayerFromVehicle;
    RakNetClient::OnRPC(RPC_Type::SetPlayerHealth) += SetPlayerHealth;
    RakNetClient::OnRPC(RPC_Type::SetPlayerArmour) += SetPlayerArmour;
    RakNetClient::OnRPC(RPC_Type::ResetPlayerWeapons) += ResetPlayerWeapons;
    RakNetClient::OnRPC(RPC_Type::GivePlayerWeapon) += GivePlayerWeapon;
    RakNetClient::OnRPC(RPC_Type::SetPlayerInterior) += SetPlayerInterior;
    RakNetClient::OnRPC(RPC_Type::TogglePlayerControllable) += TogglePlayerControllable;
}

} // namespace Quarro::Network::RPCs
