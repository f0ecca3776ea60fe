/*
 * Answers clients that want to connect and keeps one connection for each address that got through
 * the offline stage. Receive sends link datagrams to the known client and treats the rest as
 * offline requests, which are answered without a link. A client's first link message decides
 * whether it is accepted, and a later one opens the connection and announces it. Ended connections
 * stay in the map until Update reports and erases them, so Update must keep running for places to
 * become free.
 */
#include "transport/session/ServerEndpoint.h"

#include <algorithm>

namespace Quarro::Transport {
namespace {

/// For opening a link and then not asking to connect.
constexpr Millis RudenessBan{10'000};

} // namespace

void ServerEndpoint::Ban(std::uint32_t ip, Millis until)
{
    // A second ban replaces the first, even if it ends sooner.
    m_BannedUntil[ip] = until;
}

bool ServerEndpoint::Send(Address client, ByteView message, std::size_t bits, Delivery delivery, Millis now)
{
    const auto found = m_Clients.find(client);
    if (found == m_Clients.end() || found->second.Line.CurrentState() != Connection::State::Open)
        return false;
    return found->second.Line.Send(message, bits, delivery, now);
}

void ServerEndpoint::Disconnect(Address client, Millis now)
{
    if (const auto found = m_Clients.find(client); found != m_Clients.end())
        found->second.Line.Close(now);
}

void ServerEndpoint::DisconnectAll(Millis now)
{
    // Close only starts the goodbye, so no entry is removed during this loop.
    for (auto& [address, client] : m_Clients)
        client.Line.Close(now);
}

Millis ServerEndpoint::RoundTripTime(Address client) const
{
    const auto found = m_Clients.find(client);
    return found == m_Clients.end() ? Millis::zero() : found->second.Line.RoundTripTime();
}

bool ServerEndpoint::IsIdle() const
{
    return std::ranges::all_of(m_Clients, [](const auto& entry) { return entry.second.Line.IsIdle(); });
}

void ServerEndpoint::Receive(Address from, ByteView datagram, Millis now)
{
    // Link datagrams are sorted out before the ban is looked at, so a client already connected
    // keeps its connection when its IP address is banned. Those from an unknown address are
    // dropped without an answer.
    if (IsOnlineDatagram(datagram)) {
        if (const auto found = m_Clients.find(from); found != m_Clients.end())
            ReceiveOnline(from, found->second, datagram, now);
    } else if (m_BannedUntil.contains(from.Ip)) {
        Refuse(from, MessageId::Banned);
    } else if (const auto probe = Handshake::OpenRequest1::Read(datagram)) {
        OnOpenRequest(from, *probe);
    } else if (const auto request = Handshake::OpenRequest2::Read(datagram)) {
        OnOpenRequest(from, *request, now);
    }
}

void ServerEndpoint::Update(Millis now)
{
    // Receive checks only whether an entry exists, so a ban is lifted here and not by the passing
    // of time alone. One that runs until 30000 goes in the first update at 30000 or later.
    std::erase_if(m_BannedUntil, [now](const auto& ban) { return ban.second <= now; });

    for (auto entry = m_Clients.begin(); entry != m_Clients.end();) {
        auto& [address, client] = *entry;
        // Updating before the state is examined lets a time-out be reported and its entry erased
        // in the same round.
        client.Line.Update(now);
        if (client.Line.CurrentState() != Connection::State::Ended) {
            ++entry;
            continue;
        }
        if (client.IsAnnounced) {
            const bool isLost = client.Line.HowItEnded() == Connection::Ending::Lost;
            Produced().Messages.push_back({address, {isLost ? MessageId::ConnectionLost : MessageId::Disconnected}});
        }
        entry = m_Clients.erase(entry);
    }
}

void ServerEndpoint::OnOpenRequest(Address from, const Handshake::OpenRequest1& request)
{
    if (request.Protocol != Handshake::ProtocolVersion) {
        Refuse(from, MessageId::WrongProtocol);
        return;
    }
    // Limited before the cast, because the size would otherwise lose its upper bits in 16. Nothing
    // is stored for the sender at this stage.
    const auto mtu = static_cast<std::uint16_t>(std::min(request.Mtu, LargestMtu));
    Reply(from, Handshake::OpenReply1{.ServerGuid = m_Guid, .Mtu = mtu}.Write());
}

void ServerEndpoint::OnOpenRequest(Address from, const Handshake::OpenRequest2& request, Millis now)
{
    const auto mtu = static_cast<std::uint16_t>(std::clamp<std::size_t>(request.Mtu, SmallestMtu, LargestMtu));
    // Either match counts as known: a new GUID from a used address is refused, and so is a used
    // GUID from a new address. Only a match of both can be a repeated request.
    const auto known = std::ranges::find_if(
        m_Clients, [&](const auto& entry) { return entry.first == from || entry.second.Guid == request.ClientGuid; });

    if (known != m_Clients.end()) {
        // Until its first message comes, a client may just have missed our reply.
        const bool isRepeat = known->first == from && known->second.Guid == request.ClientGuid;
        if (!isRepeat || known->second.HasRequested) {
            Refuse(from, MessageId::AlreadyConnected);
            return;
        }
    } else if (m_Clients.size() >= m_Rules.MaxConnections) {
        // The limit counts entries in the map, including clients still in the handshake and those
        // closing or ended but not yet erased.
        Refuse(from, MessageId::ServerFull);
        return;
    } else {
        // The connection keeps a reference to this endpoint's own Output, so the endpoint must
        // stay in place while it has clients.
        m_Clients.emplace(from, Client{.Line = {from, {.Mtu = mtu}, Produced(), now}, .Guid = request.ClientGuid});
    }
    Reply(from, Handshake::OpenReply2{.ServerGuid = m_Guid, .Client = from, .Mtu = mtu}.Write());
}

void ServerEndpoint::ReceiveOnline(Address from, Client& client, ByteView datagram, Millis now)
{
    for (MessageBytes& message : client.Line.Unpack(datagram, now)) {
        if (!client.HasRequested) {
            OnFirstMessage(from, client, message, now);
            continue;
        }

        // Unordered messages may overtake the client's answer, and show just as well that it has been accepted.
        const bool provesAcceptance =
            message.front() == MessageId::NewIncomingConnection || message.front() >= MessageId::Timestamp;
        // The state matters as much as the message: a client refused for its password is already
        // Closing, and one banned for rudeness is Ended, so neither can be opened by what it sends
        // next.
        if (provesAcceptance && client.Line.CurrentState() == Connection::State::Handshaking) {
            client.Line.Open(now);
            client.IsAnnounced = true;
            // Queued before Handle passes the message on, so the application hears of the client
            // before it gets anything from it.
            Produced().Messages.push_back({from, {MessageId::NewIncomingConnection}});
        }
        client.Line.Handle(std::move(message), now);
    }
}

void ServerEndpoint::OnFirstMessage(Address from, Client& client, ByteView message, Millis now)
{
    // Set whatever the message turns out to be. From here on, a repeated OpenRequest2 is refused
    // as already connected.
    client.HasRequested = true;
    const auto request = Handshake::ConnectionRequest::Read(message);
    if (!request) {
        // With now at 20000 the ban runs until 30000. The ban stops only offline requests, so the
        // link has to be ended as well.
        Ban(from.Ip, now + RudenessBan);
        client.Line.End(Connection::Ending::Closed);
    } else if (request->Password != m_Rules.Password) {
        // Lingering gives the reliable message time to be acknowledged, whereas End would send
        // nothing but receipts.
        client.Line.Send({MessageId::WrongPassword}, Reliability::Reliable, now);
        client.Line.Linger();
    } else {
        // The client is already in the map, so the index is the number of other entries: 2 when
        // the map holds three. The state stays Handshaking until the client answers, and the
        // handshake deadline still applies.
        const Handshake::ConnectionAccepted accepted{.Client = from,
                                                     .ClientIndex = static_cast<std::uint16_t>(m_Clients.size() - 1),
                                                     .ClientTime = request->ClientTime,
                                                     .ServerTime = now};
        client.Line.Send(accepted.Write(), Reliability::ReliableOrdered, now);
    }
}

void ServerEndpoint::Refuse(Address to, std::uint8_t reason)
{
    Reply(to, Handshake::Refusal{.Reason = reason, .ServerGuid = m_Guid}.Write());
}

void ServerEndpoint::Reply(Address to, Bytes datagram)
{
    Produced().Datagrams.push_back({.To = to, .Data = std::move(datagram)});
}

} // namespace Quarro::Transport
