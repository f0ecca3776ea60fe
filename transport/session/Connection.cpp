/*
 * Drives one peer's link from the handshake to its end. The owner passes each datagram to Unpack
 * and gives the messages that are not the handshake's to Handle, which answers pings, learns the
 * clock offset from pongs or queues the message for the application. Update checks the deadlines,
 * keeps a quiet link alive and moves the link's datagrams into the shared Output. Nothing here
 * announces an ending, so the owner has to look for the state Ended after Update.
 */
#include "transport/session/Connection.h"

#include "transport/bits/ByteWriter.h"

namespace Quarro::Transport {
namespace {

constexpr Millis HandshakeTimeout{10'000};
constexpr Millis SilenceTimeout{10'000};
/// Only an unacknowledged message can reveal a dead peer, so a quiet connection makes one this often.
constexpr Millis KeepAliveInterval{5000};

/// Where the id of a message stands behind a time: after the time's id and its eight bytes.
constexpr std::size_t TimedIdAt = 9;

bool IsForApplication(std::uint8_t id)
{
    return id >= MessageId::Timestamp || id == MessageId::ReceiptAcknowledged || id == MessageId::ReceiptLost;
}

/// The ids below the application's are news about the connection, which only this end makes. From the peer, one behind
/// a time would still read as news, since the application looks behind the time for the id.
bool IsForApplication(ByteView message)
{
    // The id behind the time sits at index 9, so it takes ten bytes to have one. A timed message
    // of exactly nine bytes is judged by its first byte alone.
    const bool isTimed = message.front() == MessageId::Timestamp && message.size() > TimedIdAt;
    return IsForApplication(message.front()) && (!isTimed || IsForApplication(message[TimedIdAt]));
}

} // namespace

Connection::Connection(Address peer, const LinkOptions& options, Output& output, Millis now)
    : m_Peer(peer), m_Link(options), m_Output(output), m_CreatedAt(now), m_LastArrival(now), m_LastReliableSend(now)
{}

std::span<MessageBytes> Connection::Unpack(ByteView datagram, Millis now)
{
    // Set before the link looks inside, so whatever the owner passes in postpones the silence
    // deadline.
    m_LastArrival = now;
    m_Unpacked.clear();
    m_Link.Receive(datagram, now, m_Unpacked);
    return m_Unpacked;
}

void Connection::Handle(MessageBytes&& message, Millis now)
{
    // A datagram can carry more messages behind the one that ended the connection. Dropping them
    // also keeps the first ending from being overwritten.
    if (m_State == State::Ended)
        return;

    const std::uint8_t id = message.front();
    if (id == MessageId::Ping) {
        OnPing(message, now);
    } else if (id == MessageId::Pong) {
        OnPong(message, now);
    } else if (id == MessageId::Disconnected) {
        // The peer waits for its goodbye to be acknowledged, and End still sends the receipts
        // owed.
        End(Ending::Closed);
    } else if (IsForApplication(message) && m_State != State::Closing) {
        if (id == MessageId::Timestamp)
            ShiftTimestamp(message);
        m_Output.Messages.push_back({m_Peer, std::move(message)});
    }
}

void Connection::Update(Millis now)
{
    CheckDeadlines(now);
    if (m_State == State::Ended)
        return;

    // A message still unacknowledged already tests the peer, so the ping is needed only without
    // one. It goes through Send, which restarts the five seconds.
    if (m_State == State::Open && !m_Link.HasUnacknowledged() && now - m_LastReliableSend >= KeepAliveInterval)
        Ping(Reliability::Reliable, now);
    m_Link.Flush(now, m_Datagrams);
    Emit();
}

bool Connection::Send(ByteView message, std::size_t bits, Delivery delivery, Millis now)
{
    if (!m_Link.Send(message, bits, delivery, now))
        return false;
    if (IsReliable(delivery.Guarantee))
        m_LastReliableSend = now;
    return true;
}

void Connection::Send(const Bytes& message, Reliability reliability, Millis now)
{
    Send(message, message.size() * 8, {.Guarantee = reliability}, now);
}

void Connection::Open(Millis now)
{
    m_State = State::Open;
    // The pong brings the clock offset. Until then the offset is zero and timestamps keep the
    // peer's value.
    Ping(Reliability::Unreliable, now);
}

void Connection::Close(Millis now)
{
    if (m_State == State::Closing || m_State == State::Ended)
        return;
    // Reliable, so that the link has an acknowledgement to wait for before Closing turns into
    // Ended.
    Send({MessageId::Disconnected}, Reliability::ReliableOrdered, now);
    Linger();
}

void Connection::End(Ending ending)
{
    m_State = State::Ended;
    m_Ending = ending;
    m_Link.FlushReceipts(m_Datagrams);
    Emit();
}

void Connection::Ping(Reliability reliability, Millis now)
{
    Bytes ping{MessageId::Ping};
    ByteWriter(ping).Time(now);
    Send(ping, reliability, now);
}

void Connection::OnPing(ByteView message, Millis now)
{
    ByteReader reader(message.subspan(1));
    const Millis sentAt = reader.Time();
    if (reader.Failed())
        return;

    Bytes pong{MessageId::Pong};
    ByteWriter writer(pong);
    writer.Time(sentAt);
    writer.Time(now);
    Send(pong, Reliability::Unreliable, now);
}

// A ping sent at 1000 whose pong arrives at 1100 with a peer time of 5050 has its midpoint at
// 1050, which makes the offset 4000. If the peer's clock is behind, the unsigned offset wraps, and
// the subtraction in ShiftTimestamp wraps it back.
void Connection::OnPong(ByteView message, Millis now)
{
    ByteReader reader(message.subspan(1));
    const std::uint64_t sentAt = reader.U64();
    const std::uint64_t peerTime = reader.U64();

    // The peer read its clock about half way through the round trip.
    if (!reader.Failed())
        m_ClockOffset = peerTime - (sentAt + static_cast<std::uint64_t>(now.count())) / 2;
}

// Turns the peer's time into this end's: with an offset of 4000, 5200 becomes 1200. What follows
// the time is copied unchanged, and a message too short to hold a time is left alone.
void Connection::ShiftTimestamp(MessageBytes& message) const
{
    ByteReader reader(ByteView(message).subspan(1));
    const std::uint64_t peerTime = reader.U64();
    if (reader.Failed())
        return;

    Bytes shifted{MessageId::Timestamp};
    ByteWriter writer(shifted);
    writer.U64(peerTime - m_ClockOffset);
    writer.Append(reader.Rest());
    message = MessageBytes(shifted);
}

void Connection::CheckDeadlines(Millis now)
{
    // Without an outstanding message a quiet peer is no sign of trouble. While closing, the same
    // silence ends as Closed rather than Lost.
    const bool isPeerSilent = m_Link.HasUnacknowledged() && now - m_LastArrival >= SilenceTimeout;
    if (m_State == State::Handshaking && now - m_CreatedAt >= HandshakeTimeout)
        End(Ending::HandshakeTimedOut);
    else if (m_State == State::Open && isPeerSilent)
        End(Ending::Lost);
    else if (m_State == State::Closing && (m_Link.IsIdle() || isPeerSilent))
        End(Ending::Closed);
}

void Connection::Emit()
{
    for (Bytes& datagram : m_Datagrams)
        m_Output.Datagrams.push_back({.To = m_Peer, .Data = std::move(datagram)});
    m_Datagrams.clear();
}

} // namespace Quarro::Transport
