/*
 * Connects the game's packet and RPC types to the native peer. `Create` must run first: it builds
 * the peer and the plugin, joins them and registers the slots. From then on `Receive` both returns
 * packets and, as a side effect, runs the RPC handlers, which are found by number in the client's
 * table.
 */
#include "client/network/raknet/RakNetClient.h"

#include "client/network/PacketData.h"
#include "client/network/protocol/CodePage1251.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <stdexcept>

namespace Quarro::Network::RakNet {
namespace {

constexpr std::uint16_t AnyPort = 0;
constexpr std::int32_t OneConnection = 1;
constexpr std::int32_t CallPriority = 0;

} // namespace

CallbackRPC& RakNetClient::OnRPC(RPC_Type id)
{
    // A number beyond the table throws; for an incoming RPC, that ends up in the log.
    return Get().m_OnRPC.at(static_cast<std::size_t>(id));
}

CallbackRPC& RakNetClient::OnCustomRPC(RPC_CustomType type)
{
    return Get().m_OnCustomRPC.at(static_cast<std::size_t>(type));
}

void RakNetClient::OnInternalRPC(std::string_view id, Native::Stream* bitStream, const void* /*packet*/)
{
    // Slot names are decimal numbers that fit a byte; other text is ignored.
    const std::optional<std::uint8_t> number = Text::Parse<std::uint8_t>(id);
    if (!number)
        return;

    // This runs inside the native receive loop. Catching everything here keeps one failing handler
    // from cutting that loop short.
    try {
        // Only borrows the payload, so a handler must not keep the stream.
        PacketData data{BitStream(bitStream)};
        OnRPC(RPC_Type{*number})(data);
    } catch (...) {
        Log::Error("RPC Exception: {}", Log::Describe(std::current_exception()));
    }
}

void RakNetClient::Create()
{
    m_NativeClient.reset(Native::GetRakPeerInstance());
    m_Rpc.reset(Native::RPC_CreatePlugin());
    if (!m_NativeClient)
        throw std::runtime_error("RakNet.Client creation call failed");

    // A peer without a socket says so in the log, and its attempts fail like any other.
    Native::RakPeerStartup(m_NativeClient.get(), AnyPort, OneConnection);
    Native::RakPeerAttachPlugin(m_NativeClient.get(), m_Rpc.get());
    Native::RPC_SetCallback(OnInternalRPC);
    // Must be done before the first receive, since signals for unregistered slots are dropped.
    for (std::size_t id = 0; id < RpcSlotCount; ++id)
        Native::RPC_RegisterSlot(m_Rpc.get(), std::to_string(id), CallPriority);
}

std::int32_t RakNetClient::Connect(const std::string& host, std::uint16_t port, std::string_view password)
{
    return Native::RakPeerConnect(m_NativeClient.get(), host, port, CodePage1251::Encode(password));
}

Packet RakNetClient::Receive()
{
    // Stays at its defaults when nothing was waiting, so the caller sees a length of 0.
    NativePacket packet;
    Native::RakPeerReceive(m_NativeClient.get(), packet);
    return Packet(packet);
}

void RakNetClient::DeallocatePacket(const Packet& packet)
{
    Native::RakPeerDeallocatePacket(m_NativeClient.get(), packet.NativePacket());
}

bool RakNetClient::SendPacket(const PacketData& packet, PacketPriority priority, PacketReliability reliability,
                              OrderingChannels orderingChannel)
{
    return Native::RakPeerSendPacket(m_NativeClient.get(), packet.GetNativeHandle(), priority, reliability,
                                     static_cast<char>(orderingChannel));
}

void RakNetClient::SendRPC(RPC_Type id, const PacketData& packet, PacketPriority priority,
                           PacketReliability reliability, OrderingChannels orderingChannel)
{
    // The slot's name is the number as text, so `Chat` goes to "101".
    Native::RPC_Send(m_Rpc.get(), std::to_string(static_cast<int>(id)), packet.GetNativeHandle(), priority, reliability,
                     static_cast<char>(orderingChannel));
}

} // namespace Quarro::Network::RakNet
