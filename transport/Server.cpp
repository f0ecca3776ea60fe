/*
 * Puts the server's protocol on a socket loop and forwards the application's calls to it. Calls
 * that touch the protocol directly take the loop's lock first, whereas `Send` gives its message to
 * the loop, which passes it on through `HandOver`. News and messages come back through `Receive`.
 */
#include "transport/Server.h"

#include "transport/session/ServerEndpoint.h"
#include "transport/udp/SocketLoop.h"

namespace Quarro::Transport {

// The protocol must come before the loop, which is built on it and destroyed first. The loop also
// keeps a pointer to this object, so the state must stay at one address.
struct Server::State {
    State(Address local, ServerRules rules)
        : Protocol(SocketLoop::NewGuid(), std::move(rules)),
          Loop(Protocol, std::bind_front(&State::HandOver, this), local)
    {}

    void HandOver(const Outbox::Letter& letter, ByteView message, Millis now)
    {
        Protocol.Send(letter.To, message, letter.Bits, letter.How, now);
    }

    ServerEndpoint Protocol;
    SocketLoop Loop;
};

Server::Server(Address local, ServerRules rules) : m_State(std::make_unique<State>(local, std::move(rules))) {}

Server::~Server() = default;

std::uint16_t Server::Port() const
{
    return m_State->Loop.Port();
}

void Server::SetRules(ServerRules rules)
{
    const auto lock = m_State->Loop.Lock();
    m_State->Protocol.SetRules(std::move(rules));
}

void Server::Ban(std::uint32_t ip, Millis duration)
{
    const auto lock = m_State->Loop.Lock();
    // The protocol wants the moment at which the ban ends, not its length.
    m_State->Protocol.Ban(ip, SocketLoop::Now() + duration);
}

bool Server::Send(Address client, const BitStream& message, Delivery delivery)
{
    return m_State->Loop.Send(client, message, delivery);
}

std::optional<Message> Server::Receive(Millis timeout)
{
    return m_State->Loop.Receive(timeout);
}

Millis Server::RoundTripTime(Address client) const
{
    const auto lock = m_State->Loop.Lock();
    return m_State->Protocol.RoundTripTime(client);
}

void Server::Disconnect(Address client)
{
    const auto lock = m_State->Loop.Lock();
    m_State->Protocol.Disconnect(client, SocketLoop::Now());
    m_State->Loop.Wake();
}

void Server::Shutdown(Millis timeout)
{
    {
        const auto lock = m_State->Loop.Lock();
        // Closes the door before the goodbyes, so nobody new can join and keep the server from
        // becoming idle. The limit stays at zero afterwards.
        m_State->Protocol.SetRules({.MaxConnections = 0, .Password = {}});
        m_State->Protocol.DisconnectAll(SocketLoop::Now());
    }
    m_State->Loop.Wake();
    // The lock was released with the block above and is not held into this wait. The result is
    // ignored: after the time-out the call returns even if some clients have not acknowledged.
    m_State->Loop.WaitUntil([this] { return m_State->Protocol.IsIdle(); }, timeout);
}

} // namespace Quarro::Transport
