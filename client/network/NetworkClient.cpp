// The traffic half of the session. Connecting is in NetworkClientConnection.cpp.
#include "client/network/NetworkClient.h"

#include "client/core/Game.h"
#include "client/core/loading/Loader.h"
#include "client/core/page/WebViewSystem.h"
#include "client/network/RPCs.h"
#include "client/network/handlers/PlayerSync.h"
#include "client/network/handlers/VehicleSync.h"
#include "client/network/protocol/RPC_CustomType.h"
#include "client/network/raknet/RakNetClient.h"
#include "engine/base/Log.h"

namespace Quarro::Network {
namespace {

// Takes the 16-bit type that follows the packet id and runs the handlers of that slot, with the
// reader left at the first byte of their payload.
void DispatchCustomRPC(PacketData& data)
{
    const std::uint16_t type = data.ReadUInt16();
    // The type comes from the wire, so it is held against the number of slots before it selects
    // one. A type equal to the count is already outside, and such a packet is dropped without a
    // log line.
    if (type < RakNetClient::CustomRpcSlotCount)
        RakNetClient::OnCustomRPC(RPC_CustomType{type})(data);
}

} // namespace

// Constructor and destructor are defaulted here, not in the header: the header only
// forward-declares the peer, and destroying the `unique_ptr` needs its full type.
NetworkClient::NetworkClient() = default;
NetworkClient::~NetworkClient() = default;

void NetworkClient::OnCreate()
{
    m_LoadingFinished = Loader::OnLoadingFinished.Subscribe([this] { OnLoadingFinished(); });
    ListenToChat();
}

void NetworkClient::ListenToChat()
{
    // These lambdas capture `this`, so none of them may run after this object is gone. The
    // subscriptions are therefore kept in a member.
    m_Chat.push_back(WebViewSystem::OnChatMessage.Subscribe([this](std::string_view text) { SendChatMessage(text); }));
    m_Chat.push_back(WebViewSystem::OnChatCommand.Subscribe([this](std::string_view text) { SendChatCommand(text); }));
    m_Chat.push_back(
        WebViewSystem::OnChatInputStatus.Subscribe([this](bool isTyping) { SendChatInputStatus(isTyping); }));
}

void NetworkClient::SendChatInputStatus(bool isTyping)
{
    PacketData packet(RPC_CustomType::SetChatInputStatus);
    // The explicit type selects the 32-bit overload, so the server gets 1 or 0 in four bytes.
    // Passing the bool itself would select the bool overload and change the layout.
    packet.Write(std::int32_t{isTyping ? 1 : 0});
    SendPacket(packet, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE);
}

void NetworkClient::OnLoadingFinished()
{
    m_State = NetworkState::Connecting;
    auto client = std::make_unique<RakNetClient>();
    client->Create();
    // The peer is stored only after `Create` has returned. If that throws, `m_RakNet` stays null,
    // and updates and sends go on doing nothing.
    m_RakNet = std::move(client);

    // Registration needs the peer to exist, so it comes after the lines above.
    // `ConnectionRejected` is private to this class and is therefore added here; it runs behind
    // any handler that registration gave the same RPC.
    RPCs::Registration();
    RakNetClient::OnRPC(RPC_Type::ConnectionRejected) += ConnectionRejected;
}

void NetworkClient::OnUpdate()
{
    // Drains the queue within one frame, with no limit on the number of packets. Before loading
    // has finished the peer is null and the loop ends at once.
    while (m_RakNet && DispatchNextPacket()) {
    }
}

void NetworkClient::OnDestroy()
{
    // The peer waits a moment for this to be acknowledged when it is destroyed.
    if (m_State == NetworkState::Connected)
        SendPacket(PacketType::ID_DISCONNECTION_NOTIFICATION, PacketPriority::HIGH_PRIORITY,
                   PacketReliability::RELIABLE);
}

/// False when there was none, or it failed: the rest of the queue then waits for the next frame.
bool NetworkClient::DispatchNextPacket()
{
    // A length of zero means that the queue is empty. There is nothing to give back then, so the
    // early return may skip `DeallocatePacket`.
    const RakNet::Packet packet = m_RakNet->Receive();
    if (packet.Length() == 0)
        return false;

    bool succeeded = true;
    // `PacketReceive` lets a handler's exception through. It is caught here so that the packet is
    // still given back below and the frame goes on.
    try {
        PacketType id{};
        // The constructor fills `id` and leaves the reader behind it. With `false` the reader
        // works on the packet's own memory, so it must be gone before the packet is released; the
        // end of the `try` block sees to that.
        PacketData data(packet, id, false);
        PacketReceive(id, data);
    } catch (...) {
        Log::Error("{}", Log::Describe(std::current_exception()));
        succeeded = false;
    }
    m_RakNet->DeallocatePacket(packet);
    return succeeded;
}

void NetworkClient::PacketReceive(PacketType id, PacketData& data)
{
    switch (id) {
    // Players
    case PacketType::ID_PLAYER_SYNC:
        OnPlayerSync(data);
        break;
    case PacketType::ID_VEHICLE_SYNC:
        OnVehicleSync(data);
        break;
    case PacketType::ID_PASSENGER_SYNC:
        OnPassengerSync(data);
        break;
    case PacketType::ID_AIM_SYNC:
        OnAimSync(data);
        break;
    case PacketType::ID_BULLET_SYNC:
        OnBulletSync(data);
        break;

    // Vehicles
    case PacketType::ID_UNOCCUPIED_SYNC:
        OnUnoccupiedSync(data);
        break;
    case PacketType::ID_TRAILER_SYNC:
        OnTrailerSync(data);
        break;

    // The session
    case PacketType::ID_CUSTOM_RPC:
        DispatchCustomRPC(data);
        break;
    default:
        // Only the id is passed on: connection packets are judged by it alone, and an id that has
        // no case there is ignored.
        OnConnectionPacket(id);
        break;
    }
}

void NetworkClient::SendPacket(PacketType type, PacketPriority priority, PacketReliability reliability,
                               OrderingChannels orderingChannel)
{
    SendPacket(PacketData(type), priority, reliability, orderingChannel);
}

void NetworkClient::SendPacket(const PacketData& packet, PacketPriority priority, PacketReliability reliability,
                               OrderingChannels orderingChannel)
{
    // Before loading has finished there is no peer, and the message is dropped, not queued.
    if (m_RakNet)
        m_RakNet->SendPacket(packet, priority, reliability, orderingChannel);
}

void NetworkClient::SendRPC(RPC_Type id, const PacketData& data, PacketPriority priority, PacketReliability reliability,
                            OrderingChannels orderingChannel)
{
    if (m_RakNet)
        m_RakNet->SendRPC(id, data, priority, reliability, orderingChannel);
}

void NetworkClient::SendChatMessage(std::string_view text)
{
    PacketData data = PacketData::Create();
    // The length takes one byte here, so a message of 300 characters goes out as its first 255.
    data.Write<std::uint8_t>(text);
    SendRPC(RPC_Type::Chat, data, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE);
}

void NetworkClient::SendChatCommand(std::string_view text)
{
    // Only these exact texts quit. "/Q" or "/quit now" goes to the server like any other command.
    if (text == "/q" || text == "/quit") {
        Game::Quit();
        return;
    }
    PacketData data = PacketData::Create();
    // Unlike chat, a command has a 32-bit length and is not cut: "/me" is sent as the number 3 in
    // four bytes, then three characters.
    data.Write(text);
    SendRPC(RPC_Type::ServerCommand, data, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE);
}

} // namespace Quarro::Network
