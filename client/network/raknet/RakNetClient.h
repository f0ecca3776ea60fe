#pragma once

#include "client/network/CallbackRPC.h"
#include "client/network/protocol/RPC_CustomType.h"
#include "client/network/protocol/RPC_Type.h"
#include "client/network/raknet/Packet.h"
#include "engine/base/Service.h"

#include <array>
#include <memory>

namespace Quarro::Network::RakNet {

/// The game's one peer, and the two tables of RPC handlers, which live as long as it does. Main thread only.
class RakNetClient : public Service<RakNetClient> {
public:
    static constexpr std::size_t RpcSlotCount = 255;
    static constexpr std::size_t CustomRpcSlotCount = 64;

    /// A table's entry, to add a handler to: `RakNetClient::OnRPC(RPC_Type::Chat) += Chat;`.
    /// They throw for an id without a slot, and while there is no client.
    static CallbackRPC& OnRPC(RPC_Type id);
    static CallbackRPC& OnCustomRPC(RPC_CustomType type);

    /// Runs the handlers of a classic RPC, and logs their failure. The peer calls it inside `Receive`.
    static void OnInternalRPC(std::string_view id, Native::Stream* bitStream, const void* packet);

    /// Starts the peer on any free port. Call it once, before all that follows.
    void Create();

    /// 0 when the attempt has started. Its outcome arrives as a packet.
    std::int32_t Connect(const std::string& host, std::uint16_t port, std::string_view password);

    /// The next packet, after running the handlers of the RPCs that came before it. Unless its length is 0, it must be
    /// given back.
    Packet Receive();
    void DeallocatePacket(const Packet& packet);

    bool SendPacket(const PacketData& packet, PacketPriority priority, PacketReliability reliability,
                    OrderingChannels orderingChannel);
    void SendRPC(RPC_Type id, const PacketData& packet, PacketPriority priority, PacketReliability reliability,
                 OrderingChannels orderingChannel);

private:
    std::array<CallbackRPC, RpcSlotCount> m_OnRPC;
    std::array<CallbackRPC, CustomRpcSlotCount> m_OnCustomRPC;

    // The peer goes first, then its plug-in.
    std::unique_ptr<Native::Plugin, void (*)(Native::Plugin*)> m_Rpc{nullptr, Native::RPC_DestroyPlugin};
    std::unique_ptr<Native::Peer, void (*)(Native::Peer*)> m_NativeClient{nullptr, Native::DestroyRakPeerInstance};
};

} // namespace Quarro::Network::RakNet

namespace Quarro::Network {
using RakNet::RakNetClient;
}
