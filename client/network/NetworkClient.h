#pragma once

#include "client/network/PacketData.h"
#include "client/network/protocol/Delivery.h"
#include "client/network/protocol/RPC_Type.h"
#include "client/network/protocol/SessionCodes.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Network {

namespace RakNet {
class RakNetClient;
}

/// The session with a game server: it connects and reconnects, dispatches all that has arrived once per frame, and
/// sends. One lives for the whole run, as `Game::Network()`. Main thread only.
class NetworkClient final : public Component, public Service<NetworkClient> {
public:
    enum class NetworkPlatformType : std::uint8_t { Windows = 0, iOS = 1, Android = 2, Unknown = 3 };

    NetworkClient();
    ~NetworkClient() override;

    /// Servers choose content and controls by it, and ours are those of the Android edition.
    static NetworkPlatformType GetNetworkPlatformType() { return NetworkPlatformType::Android; }

    NetworkState State() const { return m_State; }
    /// Connecting, connected or reconnecting: from `Connect` until the server ends the session for good.
    bool IsSessionActive() const { return m_IsSessionActive; }
    /// Of the last attempt.
    const std::string& NickName() const { return m_Endpoint.NickName; }

    /// Creates the peer and registers every RPC handler. Nothing is sent or received before.
    void OnLoadingFinished();

    /// Both return at once. The outcome shows in the chat, and failed attempts are repeated without limit.
    void Connect(std::string host, std::uint16_t port, std::string password, std::string nickName);
    void DelayedConnect(std::string host, std::uint16_t port, std::string password, std::string nickName,
                        float realSeconds);

    // None of the sends tests `State`: what is sent without a connection is dropped.

    void SendPacket(PacketType type, PacketPriority priority, PacketReliability reliability,
                    OrderingChannels orderingChannel = OrderingChannels::Default);
    void SendPacket(const PacketData& packet, PacketPriority priority, PacketReliability reliability,
                    OrderingChannels orderingChannel = OrderingChannels::Default);
    void SendRPC(RPC_Type id, const PacketData& data, PacketPriority priority, PacketReliability reliability,
                 OrderingChannels orderingChannel = OrderingChannels::Default);
    void SendChatMessage(std::string_view text);
    /// "/q" and "/quit" end the game instead.
    void SendChatCommand(std::string_view text);

    /// Dispatches one packet whose id has been read. A handler's failure reaches the caller.
    void PacketReceive(PacketType id, PacketData& data);

    void OnCreate() override;
    void OnUpdate() override;
    /// Tells the server that we are leaving.
    void OnDestroy() override;

private:
    struct Endpoint {
        std::string Host;
        std::uint16_t Port = 0;
        std::string Password;
        std::string NickName;
    };

    Routine Attempt(Endpoint endpoint);
    Routine AttemptLater(Endpoint endpoint, float realSeconds);
    static Routine SendRequest(std::string host);

    void OnConnectionPacket(PacketType id);
    void OnConnectionSuccess();
    void EndSession();
    static void ConnectionRejected(PacketData& data);
    /// Sends what the player types in the page's chat.
    void ListenToChat();
    void SendChatInputStatus(bool isTyping);

    bool DispatchNextPacket();

    NetworkState m_State = NetworkState::None;
    bool m_IsSessionActive = false;
    std::unique_ptr<RakNet::RakNetClient> m_RakNet;
    Endpoint m_Endpoint;
    Subscription m_LoadingFinished;
    Subscriptions m_Chat;
};

} // namespace Quarro::Network
