#include "client/interface/map/MiniMap.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"

#include <fmt/format.h>

namespace Quarro::Network::RPCs {
namespace {

std::string ReadIconName(PacketData& data)
{
    return fmt::format("Icon {}", data.ReadByte());
}

void SetPlayerMapIcon(PacketData& data)
{
    const std::string name = ReadIconName(data);
    const Vec3 position = data.ReadVector3();
    const std::uint8_t icon = data.ReadByte();
    const std::int32_t color = data.ReadInt32();
    MiniMap::AddObject(name, position, icon, color, static_cast<MapIconStyle>(data.ReadByte()));
}

void RemovePlayerMapIcon(PacketData& data)
{
    MiniMap::RemoveObject(ReadIconName(data));
}

} // namespace

void RegisterRadarHandlers()
{
    RakNetClient::OnRPC(RPC_Type::SetPlayerMapIcon) += SetPlayerMapIcon;
    RakNetClient::OnRPC(RPC_Type::RemovePlayerMapIcon) += RemovePlayerMapIcon;
}

} // namespace Quarro::Network::RPCs
