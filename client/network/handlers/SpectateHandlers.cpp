#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/LocalPlayer.h"
#include "client/world/spectating/Spectate.h"
#include "engine/base/Log.h"

namespace Quarro::Network::RPCs {
namespace {

void ToggleSpectating(PacketData& data)
{
    const bool isOn = data.ReadByte() != 0;
    Pools::Players().LocalPlayer().ToggleSpectating(isOn);
    if (Spectate* const spectate = Spectate::Find(); spectate && !isOn)
        spectate->Stop();
}

void SetSpectatePlayer(PacketData& data)
{
    const std::uint16_t id = data.ReadUInt16();
    Spectate::FindOrAdd().SetTarget(SpectateType::Player, id);
    Log::Info("SetSpectatePlayer: {}", id);
}

void SetSpectateVehicle(PacketData& data)
{
    const std::uint16_t id = data.ReadUInt16();
    Spectate::FindOrAdd().SetTarget(SpectateType::Vehicle, id);
    Log::Info("SetSpectateVehicle: {}", id);
}

} // namespace

void RegisterSpectateHandlers()
{
    RakNetClient::OnRPC(RPC_Type::ToggleSpectating) += ToggleSpectating;
    RakNetClient::OnRPC(RPC_Type::SetSpectatePlayer) += SetSpectatePlayer;
    RakNetClient::OnRPC(RPC_Type::SetSpectateVehicle) += SetSpectateVehicle;
}

} // namespace Quarro::Network::RPCs
