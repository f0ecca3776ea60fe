/*
 * Drives a client's connection from MTU probing through the handshake to its end. `Connect` starts
 * `m_Probing`, `Update` sends the probes, and the server's second reply replaces it with
 * `m_Connection`. From then on online datagrams go to the connection, apart from the answers to
 * the handshake that are dealt with here. Datagrams and reports are gathered in `Produced()`, and
 * `Finish` clears both stages before it reports the reason.
 */
#include "transport/session/ClientEndpoint.h"

#include "transport/session/Handshake.h"

#include <algorithm>
#include <array>

namespace Quarro::Transport {
namespace {

constexpr Millis ProbeInterval{500};
// One entry per probe, largest first. With timely updates the thirteenth leaves after 6 seconds,
// and the attempt fails at 6.5.
constexpr std::array<std::size_t, 13> ProbedMtus{1492, 1492, 1492, 1492, 1200, 1200, 1200,
                                                 1200, 576,  576,  576,  576,  576};

std::uint8_t ReportFor(Connection::Ending ending)
{
    if (ending == Connection::Ending::HandshakeTimedOut)
        return MessageId::AttemptFailed;
    return ending == Connection::Ending::Lost ? MessageId::ConnectionLost : MessageId::Disconnected;
}

} // namespace

bool ClientEndpoint::Connect(Address server, std::string password, Millis now)
{
    if (IsBusy())
        return false;
    m_Server = server;
    m_Password = std::move(password);
    // Nothing is sent here; the first probe is due at the next `Update`.
    m_Probing = Probing{.NextAt = now};
    return true;
}

void ClientEndpoint::Disconnect(Millis now)
{
    // Past the handshake, the connection is closed and its end reported once it reaches `Ended`.
    // Before that, the attempt is dropped at once and reported as failed.
    if (m_Connection && m_Connection->CurrentState() != Connection::State::Handshaking)
        m_Connection->Close(now);
    else if (IsBusy())
        Finish(MessageId::AttemptFailed);
}

bool ClientEndpoint::Send(ByteView message, std::size_t bits, Delivery delivery, Millis now)
{
    const bool isOpen = m_Connection && m_Connection->CurrentState() == Connection::State::Open;
    return isOpen && m_Connection->Send(message, bits, delivery, now);
}

void ClientEndpoint::Receive(Address from, ByteView datagram, Millis now)
{
    if (from != m_Server)
        return;
    // The stages exclude each other, so a repeated offline reply that comes after the link has
    // opened is ignored.
    if (m_Probing)
        ReceiveOffline(datagram, now);
    else if (m_Connection && IsOnlineDatagram(datagram))
        ReceiveOnline(datagram, now);
}

void ClientEndpoint::Update(Millis now)
{
    if (m_Probing && now >= m_Probing->NextAt)
        Probe(now);
    if (m_Connection) {
        m_Connection->Update(now);
        FinishIfEnded();
    }
}

void ClientEndpoint::Probe(Millis now)
{
    // Checked when the next probe would be due, so the last one also gets its full interval for a
    // reply.
    if (m_Probing->SentCount == ProbedMtus.size()) {
        Finish(MessageId::AttemptFailed);
        return;
    }
    const Handshake::OpenRequest1 request{.Mtu = ProbedMtus[m_Probing->SentCount++]};
    Produced().Datagrams.push_back({.To = m_Server, .Data = request.Write(), .IsMtuProbe = true});
    m_Probing->NextAt = now + ProbeInterval;
}

void ClientEndpoint::ReceiveOffline(ByteView datagram, Millis now)
{
    if (const auto offer = Handshake::OpenReply1::Read(datagram)) {
        // Probing goes on meanwhile. If this request is lost, the offer to a later probe brings
        // out another.
        const Handshake::OpenRequest2 request{.Server = m_Server, .Mtu = offer->Mtu, .ClientGuid = m_Guid};
        Produced().Datagrams.push_back({.To = m_Server, .Data = request.Write()});
    } else if (const auto reply = Handshake::OpenReply2::Read(datagram)) {
        OpenLink(reply->Mtu, now);
    } else if (const auto refusal = Handshake::Refusal::Read(datagram)) {
        Finish(refusal->Reason);
    }
}

void ClientEndpoint::OpenLink(std::size_t mtu, Millis now)
{
    m_Probing.reset();
    // The size comes from the peer, so it is forced into the supported range before the link cuts
    // frames by it.
    const LinkOptions options{.Mtu = std::clamp(mtu, SmallestMtu, LargestMtu), .PaceFragments = true};
    m_Connection.emplace(m_Server, options, Produced(), now);

    const Handshake::ConnectionRequest request{.ClientGuid = m_Guid, .ClientTime = now, .Password = m_Password};
    // Goes to the connection directly, as the endpoint's own `Send` refuses until the state is
    // `Open`.
    m_Connection->Send(request.Write(), Reliability::Reliable, now);
}

void ClientEndpoint::ReceiveOnline(ByteView datagram, Millis now)
{
    for (MessageBytes& message : m_Connection->Unpack(datagram, now)) {
        // Read again for each message, because an acceptance opens the connection and the messages
        // after it in the same batch must go to `Handle`. `front()` relies on messages never being
        // empty.
        const bool isHandshaking = m_Connection->CurrentState() == Connection::State::Handshaking;
        if (isHandshaking && message.front() == MessageId::WrongPassword) {
            m_Connection->End(Connection::Ending::Closed);
            Finish(MessageId::WrongPassword);
            // `Finish` has destroyed the connection, so neither the loop nor `FinishIfEnded`,
            // which dereferences it, may run on.
            return;
        }
        if (isHandshaking && message.front() == MessageId::ConnectionAccepted)
            OnAccepted(message, now);
        else
            m_Connection->Handle(std::move(message), now);
    }
    FinishIfEnded();
}

void ClientEndpoint::OnAccepted(ByteView message, Millis now)
{
    const auto accepted = Handshake::ConnectionAccepted::Read(message);
    // An unreadable acceptance is ignored and leaves the handshake waiting.
    if (!accepted)
        return;

    const Handshake::NewIncomingConnection answer{.Server = m_Server,
                                                  .AddressCount = accepted->AddressCount,
                                                  .ServerTime = accepted->ServerTime,
                                                  .ClientTime = now};
    // Must directly precede the hold, which marks whatever was queued last.
    m_Connection->Send(answer.Write(), Reliability::ReliableOrdered, now);
    // The server counts us as connected only from this answer on. Were it lost, an unordered message would overtake it.
    m_Connection->HoldBehindLast();
    m_Connection->Open(now);
    Report(MessageId::ConnectionAccepted);
}

void ClientEndpoint::FinishIfEnded()
{
    // The connection must exist here. How it ended is read before `Finish` destroys it.
    if (m_Connection->CurrentState() == Connection::State::Ended)
        Finish(ReportFor(m_Connection->HowItEnded()));
}

void ClientEndpoint::Finish(std::uint8_t reason)
{
    m_Probing.reset();
    m_Connection.reset();
    Report(reason);
}

void ClientEndpoint::Report(std::uint8_t id)
{
    // The report is a message of one byte, the id, under the server's address, which `Finish`
    // leaves in place.
    Produced().Messages.push_back({m_Server, {id}});
}

} // namespace Quarro::Transport
