#pragma once

#include "transport/session/Connection.h"

#include <optional>
#include <string>

namespace Quarro::Transport {

/// The client's end: at most one attempt or connection at a time. Each attempt ends in one message, either
/// `ConnectionAccepted` or the reason for its failure; each connection in `Disconnected` or `ConnectionLost`.
class ClientEndpoint : public Endpoint {
public:
    explicit ClientEndpoint(std::uint64_t guid) : m_Guid(guid) {}

    /// False while an attempt or a connection is still going on.
    bool Connect(Address server, std::string password, Millis now);
    void Disconnect(Millis now);
    /// False unless connected: a server bans a client that speaks before it is accepted.
    bool Send(ByteView message, std::size_t bits, Delivery delivery, Millis now);

    bool IsBusy() const { return m_Probing || m_Connection; }
    /// Nothing is waiting to be sent or acknowledged.
    bool IsIdle() const { return !m_Connection || m_Connection->IsIdle(); }

    void Receive(Address from, ByteView datagram, Millis now) override;
    void Update(Millis now) override;

private:
    /// The offline stage: knocking with ever smaller datagrams until one gets through.
    struct Probing {
        std::size_t SentCount = 0;
        Millis NextAt{};
    };

    void Probe(Millis now);
    void ReceiveOffline(ByteView datagram, Millis now);
    void ReceiveOnline(ByteView datagram, Millis now);
    void OpenLink(std::size_t mtu, Millis now);
    void OnAccepted(ByteView message, Millis now);
    void FinishIfEnded();
    void Finish(std::uint8_t reason);
    void Report(std::uint8_t id);

    std::uint64_t m_Guid;
    Address m_Server;
    std::string m_Password;
    std::optional<Probing> m_Probing;
    std::optional<Connection> m_Connection;
};

} // namespace Quarro::Transport
