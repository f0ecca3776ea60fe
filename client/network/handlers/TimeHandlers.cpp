#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/world/time/WorldTime.h"

namespace Quarro::Network::RPCs {
namespace {

void SetPlayerTime(PacketData& data)
{
    const int hours = data.ReadByte();
    const int minutes = data.ReadByte();
    WorldTime::Set(hours, minutes);
}

void SetWorldTime(PacketData& data)
{
    WorldTime::Set(data.ReadByte(), 0);
}

} // namespace

void RegisterTimeHandlers()
{
    RakNetClient::OnRPC(RPC_Type::SetPlayerTime) += SetPlayerTime;
    RakNetClient::OnRPC(RPC_Type::SetWorldTime) += SetWorldTime;
}

} // namespace Quarro::Network::RPCs
