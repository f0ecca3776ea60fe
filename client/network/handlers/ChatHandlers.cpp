#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/tags/ActorTags.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/RemotePlayer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro::Network::RPCs {
namespace {

/// The chat takes 0xRRGGBBAA as eight upper-case digits.
std::string ToChatColor(std::uint32_t rgba)
{
    return fmt::format("{:08X}", rgba);
}

std::string ToChatColor(const Color& color)
{
    std::uint32_t rgba = 0;
    for (const float channel : {color.R, color.G, color.B, color.A})
        rgba = rgba << 8 | static_cast<std::uint32_t>(Math::RoundToInt(channel * 255.0f));
    return ToChatColor(rgba);
}

void OnClientMessage(PacketData& data)
{
    const std::uint32_t color = data.ReadUInt32();
    WebViewSystem::AddChatMessage(data.ReadString(), ToChatColor(color));
}

void Chat(PacketData& data)
{
    if (const Players::RemotePlayer* player = Pools::Players().GetRemote(data.ReadUInt16()))
        WebViewSystem::AddChatMessage(player->Object().Name() + ": {FFFFFF}" + data.ReadString(),
                                      ToChatColor(player->NameColor()));
}

void ChatBubble(PacketData& data)
{
    const Players::RemotePlayer* player = Pools::Players().GetRemote(data.ReadUInt16());
    const Color color = Color::FromRgba(data.ReadUInt32()).WithAlpha(1.0f);
    const float drawDistance = data.ReadFloat();
    const std::int32_t duration = data.ReadInt32();
    if (player && player->Tags())
        player->Tags()->SetBubbleText(data.ReadString<std::uint8_t>(), color, drawDistance, duration);
}

} // namespace

void RegisterChatHandlers()
{
    RakNetClient::OnRPC(RPC_Type::ClientMessage) += OnClientMessage;
    RakNetClient::OnRPC(RPC_Type::Chat) += Chat;
    RakNetClient::OnRPC(RPC_Type::ChatBubble) += ChatBubble;
}

} // namespace Quarro::Network::RPCs
