/*
 * Implements the peer and RPC half of the native interface on top of the transport's client.
 * Receiving pulls messages one at a time: RPCs are handed to the single callback on the spot, and
 * the first message of another kind is lent to the caller until it gives the handle back. Sending
 * an RPC wraps its payload in a signal and takes the same path as a plain packet. Peer and plugin
 * point at each other, and whichever is destroyed first clears the other's pointer.
 */
#include "client/network/raknet/Native.h"
#include "engine/base/Log.h"
#include "transport/Client.h"
#include "transport/Signal.h"

#include <algorithm>
#include <list>
#include <optional>
#include <set>

namespace Quarro::Network::RakNet::Native {

struct Plugin {
    Peer* AttachedTo = nullptr;
    // The transparent comparison lets a slot be looked up by string view without building a
    // string.
    std::set<std::string, std::less<>> Slots;
};

struct Peer {
    // Empty until startup; before that, connecting and sending report failure and receiving finds
    // nothing.
    std::optional<Transport::Client> Client;
    Plugin* Rpc = nullptr;
    /// The packets that are lent out, each one's handle being its address; and places for more, kept from before.
    std::list<Transport::MessageBytes> Lent;
    std::list<Transport::MessageBytes> Spare;
};

namespace {

constexpr Transport::Millis FinalFlush{300};

RPC_Callback s_Callback = nullptr;

// The casts carry the numbers over unchanged, so the enumerators here must keep the same values as
// the transport's own.
Transport::Delivery ToDelivery(PacketPriority priority, PacketReliability reliability, char orderingChannel)
{
    return {.Guarantee = static_cast<Transport::Reliability>(reliability),
            .Channel = static_cast<std::uint8_t>(orderingChannel),
            .Urgency = static_cast<Transport::Priority>(priority)};
}

// Needs an attached plugin, which the receive loop checks before calling. A signal for an
// unregistered slot is dropped silently; a message that is no signal may be answered with a
// refusal.
void HandleRpc(Peer& peer, const Transport::Message& message)
{
    if (const std::optional<Transport::Signal> signal = Transport::ReadSignal(message.Data)) {
        // This stream lives on the stack and the message dies after the call, so the callback must
        // copy whatever it wants to keep.
        Stream payload(signal->Payload);
        if (s_Callback && peer.Rpc->Slots.contains(signal->Slot))
            s_Callback(signal->Slot, &payload, message.Data.data());
    } else if (const std::optional<Transport::Bytes> refusal = Transport::RefuseCall(message.Data)) {
        peer.Client->Send(Stream(*refusal), {});
    }
}

// Moves the message into a list node and uses the node's address as the handle. Splicing relinks
// nodes without moving them, so the handle stays valid while other packets come and go.
NativePacket Lend(Peer& peer, Transport::MessageBytes&& message)
{
    if (peer.Spare.empty())
        peer.Spare.emplace_back();
    peer.Lent.splice(peer.Lent.end(), peer.Spare, peer.Spare.begin());
    const Transport::MessageBytes& bytes = peer.Lent.back() = std::move(message);
    return {.packet = &bytes, .data = bytes.data(), .length = static_cast<std::uint32_t>(bytes.size())};
}

} // namespace

Peer* GetRakPeerInstance()
{
    // Gives null when memory runs out, which the caller has to check.
    return new (std::nothrow) Peer;
}

void DestroyRakPeerInstance(Peer* peer)
{
    // The flush has to come before the deletion, which takes the client and its unsent data with
    // it.
    if (peer->Client)
        peer->Client->Flush(FinalFlush);
    if (peer->Rpc)
        peer->Rpc->AttachedTo = nullptr;
    delete peer;
}

std::int32_t RakPeerStartup(Peer* peer, std::uint16_t port, std::int32_t /*maxConnections*/)
{
    peer->Client.emplace(port, [](const std::string& reason) { Log::Warning("Failed to connect: {}", reason); });
    return peer->Client->HasSocket() ? 0 : 1;
}

std::int32_t RakPeerConnect(Peer* peer, const std::string& host, std::uint16_t port, std::string_view password)
{
    return peer->Client && peer->Client->Connect(host, port, std::string(password)) ? 0 : 1;
}

void RakPeerAttachPlugin(Peer* peer, Plugin* plugin)
{
    peer->Rpc = plugin;
    plugin->AttachedTo = peer;
}

bool RakPeerReceive(Peer* peer, NativePacket& packet)
{
    if (!peer->Client)
        return false;

    // RPCs do not end the loop, so one call may run many callbacks and still return false.
    while (std::optional<Transport::Message> message = peer->Client->Receive()) {
        if (peer->Rpc && message->Id() == Transport::MessageId::Rpc) {
            HandleRpc(*peer, *message);
            continue;
        }
        packet = Lend(*peer, std::move(message->Data));
        return true;
    }
    return false;
}

void RakPeerDeallocatePacket(Peer* peer, const void* packet)
{
    // Matches by address alone, so a null handle, or one already given back, finds nothing and is
    // ignored.
    const auto lent = std::ranges::find_if(peer->Lent, [packet](const auto& bytes) { return &bytes == packet; });
    if (lent == peer->Lent.end())
        return;
    *lent = {};
    peer->Spare.splice(peer->Spare.end(), peer->Lent, lent);
}

bool RakPeerSendPacket(Peer* peer, const Stream* stream, PacketPriority priority, PacketReliability reliability,
                       char orderingChannel)
{
    return peer->Client && peer->Client->Send(*stream, ToDelivery(priority, reliability, orderingChannel));
}

Plugin* RPC_CreatePlugin()
{
    return new Plugin;
}

void RPC_DestroyPlugin(Plugin* plugin)
{
    if (plugin->AttachedTo)
        plugin->AttachedTo->Rpc = nullptr;
    delete plugin;
}

void RPC_SetCallback(RPC_Callback callback)
{
    s_Callback = callback;
}

void RPC_RegisterSlot(Plugin* plugin, std::string slot, std::int32_t /*callPriority*/)
{
    plugin->Slots.insert(std::move(slot));
}

void RPC_Send(Plugin* plugin, std::string_view slot, const Stream* payload, PacketPriority priority,
              PacketReliability reliability, char orderingChannel)
{
    if (!plugin->AttachedTo)
        return;

    // Sequenced RPCs share a counter with the sync packets, so one that had to be resent would always come too late
    // and be dropped. Ordered, it cannot be overtaken, and the server's handlers see no difference.
    if (reliability == PacketReliability::RELIABLE_SEQUENCED)
        reliability = PacketReliability::RELIABLE_ORDERED;

    // The payload is written into a new stream behind the slot's name, and the caller's stream
    // stays as it was.
    Stream message;
    Transport::WriteSignal(message, slot, *payload);
    RakPeerSendPacket(plugin->AttachedTo, &message, priority, reliability, orderingChannel);
}

} // namespace Quarro::Network::RakNet::Native
