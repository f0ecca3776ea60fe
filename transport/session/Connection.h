#pragma once

#include "transport/link/Link.h"
#include "transport/session/Endpoint.h"

namespace Quarro::Transport {

/// What both ends do alike once a link exists: pings, time-outs, closing, and passing the application its messages.
/// The handshake's messages are the owner's business, and so is telling the application how the connection ended.
class Connection {
public:
    enum class State { Handshaking, Open, Closing, Ended };
    enum class Ending { Closed, Lost, HandshakeTimedOut };

    /// `output` must outlive the connection.
    Connection(Address peer, const LinkOptions& options, Output& output, Millis now);

    State CurrentState() const { return m_State; }
    /// Meaningful once the state is `Ended`.
    Ending HowItEnded() const { return m_Ending; }
    bool IsIdle() const { return m_Link.IsIdle(); }
    Millis RoundTripTime() const { return m_Link.RoundTripTime(); }

    /// The messages that a datagram of the peer completes, valid until the next call. The owner picks out those of the
    /// handshake and gives the others to `Handle`.
    std::span<MessageBytes> Unpack(ByteView datagram, Millis now);
    void Handle(MessageBytes&& message, Millis now);
    void Update(Millis now);

    bool Send(ByteView message, std::size_t bits, Delivery delivery, Millis now);
    void Send(const Bytes& message, Reliability reliability, Millis now);
    /// Keeps later messages back until the last reliable one is acknowledged.
    void HoldBehindLast() { m_Link.HoldBehindLast(); }

    /// The handshake has succeeded.
    void Open(Millis now);
    /// Says goodbye, and ends once the peer has acknowledged everything.
    void Close(Millis now);
    /// Ends once the peer has acknowledged everything, with no goodbye.
    void Linger() { m_State = State::Closing; }
    /// Ends now. Only the receipts that are owed still go out.
    void End(Ending ending);

private:
    void Ping(Reliability reliability, Millis now);
    void OnPing(ByteView message, Millis now);
    void OnPong(ByteView message, Millis now);
    void ShiftTimestamp(MessageBytes& message) const;
    void CheckDeadlines(Millis now);
    void Emit();

    Address m_Peer;
    Link m_Link;
    Output& m_Output;
    State m_State = State::Handshaking;
    Ending m_Ending = Ending::Closed;

    Millis m_CreatedAt;
    Millis m_LastArrival;
    Millis m_LastReliableSend;
    /// The peer's clock less ours, modulo 2^64.
    std::uint64_t m_ClockOffset = 0;

    std::vector<MessageBytes> m_Unpacked;
    std::vector<Bytes> m_Datagrams;
};

} // namespace Quarro::Transport
