#pragma once

#include "transport/ServerRules.h"
#include "transport/session/Connection.h"
#include "transport/session/Handshake.h"

#include <map>

namespace Quarro::Transport {

/// The server's end. A client is announced by a `NewIncomingConnection` message from its address, and its last
/// message is `Disconnected` or `ConnectionLost`. Clients that never finish the handshake are not reported.
class ServerEndpoint : public Endpoint {
public:
    ServerEndpoint(std::uint64_t guid, ServerRules rules) : m_Guid(guid), m_Rules(std::move(rules)) {}

    void SetRules(ServerRules rules) { m_Rules = std::move(rules); }
    /// Refuses new connections from this IP address until then.
    void Ban(std::uint32_t ip, Millis until);

    /// False unless that client is connected and its queue has room.
    bool Send(Address client, ByteView message, std::size_t bits, Delivery delivery, Millis now);
    /// Says goodbye after everything that was sent before.
    void Disconnect(Address client, Millis now);
    void DisconnectAll(Millis now);

    Millis RoundTripTime(Address client) const;
    /// Nothing is waiting to be sent to, or acknowledged by, any client.
    bool IsIdle() const;

    void Receive(Address from, ByteView datagram, Millis now) override;
    void Update(Millis now) override;

private:
    struct Client {
        Connection Line;
        std::uint64_t Guid = 0;
        bool HasRequested = false;
        bool IsAnnounced = false;
    };

    void OnOpenRequest(Address from, const Handshake::OpenRequest1& request);
    void OnOpenRequest(Address from, const Handshake::OpenRequest2& request, Millis now);
    void ReceiveOnline(Address from, Client& client, ByteView datagram, Millis now);
    void OnFirstMessage(Address from, Client& client, ByteView message, Millis now);
    void Refuse(Address to, std::uint8_t reason);
    void Reply(Address to, Bytes datagram);

    std::uint64_t m_Guid;
    ServerRules m_Rules;
    std::map<Address, Client> m_Clients;
    std::map<std::uint32_t, Millis> m_BannedUntil;
};

} // namespace Quarro::Transport
