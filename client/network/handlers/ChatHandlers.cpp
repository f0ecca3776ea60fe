#include "client/interface/page/WebViewSystem.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"

#include <fmt/format.h>

namespace Quarro::Network::RPCs {
namespace {

/// The chat takes 0xRRGGBBAA as eight upper-case digits.
std::string ToChatColor(std::uint32_t rgba)
{
    return fmt::format("{:08X}", rgba);
}

void OnClientMessage(PacketData& data)
{
    const std::uint32_t color = data.ReadUInt32();
    WebViewSystem::AddChatMessage(data.ReadString(), ToChatColor(color));
}

} // namespace

void RegisterChatHandlers()
{
    RakNetClient::OnRPC(RPC_Type::ClientMessage) += OnClientMessage;
}

} // namespace Quarro::Network::RPCs
