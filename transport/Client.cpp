/*
 * Joins the client's protocol, its socket loop and the lookup of the server's address behind one
 * interface. `Connect` begins at once for a numeric address; otherwise it leaves a pending lookup
 * that later calls to `Receive` carry on. An attempt that cannot start never reaches the protocol,
 * and its failure message is made here. The pending lookup belongs to the calling thread, while
 * the protocol is shared with the loop and is used under the loop's lock.
 */
#include "transport/Client.h"

#include "transport/session/ClientEndpoint.h"
#include "transport/udp/SocketLoop.h"

#include <future>
#include <system_error>

namespace Quarro::Transport {
namespace {

constexpr Millis EarliestFailure{1000};

using Answer = std::shared_future<std::optional<Address>>;

/// An attempt that is waiting for its server's address, or for the moment to admit that there is none.
struct Lookup {
    std::string Host;
    std::string Password;
    Millis StartedAt{};
    /// Not valid when the attempt failed before asking.
    Answer Server;
};

Answer ResolveInBackground(const std::string& host, std::uint16_t port)
{
    // Detached, because the resolver cannot be interrupted and quitting must not wait for it. It shares only the
    // answer.
    std::packaged_task task([host, port] { return Address::Resolve(host, port); });
    Answer answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer;
}

} // namespace

// The protocol is declared before the loop that refers to it, so the loop is destroyed first.
struct Client::State {
    std::uint16_t LocalPort = 0;
    Complaint Complain;
    std::optional<Lookup> Pending;
    ClientEndpoint Protocol{SocketLoop::NewGuid()};
    std::optional<SocketLoop> Loop;

    bool IsBusy()
    {
        // Without a loop there is no lock to take, and no attempt can have reached the protocol.
        if (!Loop)
            return Pending.has_value();
        const auto lock = Loop->Lock();
        return Pending || Protocol.IsBusy();
    }

    // Needs an open loop. The wake makes it notice the new attempt without delay.
    void Begin(Address server, std::string password)
    {
        const auto lock = Loop->Lock();
        Protocol.Connect(server, std::move(password), SocketLoop::Now());
        Loop->Wake();
    }
};

Client::Client(std::uint16_t localPort, Complaint complain) : m_State(std::make_unique<State>())
{
    m_State->LocalPort = localPort;
    // An empty callback is replaced by one that does nothing, so later code can call it unchecked.
    // It must be set before `OpenSocket`, which may complain.
    m_State->Complain = complain ? std::move(complain) : [](const std::string&) {};
    OpenSocket();
}

Client::~Client() = default;

bool Client::HasSocket() const
{
    return m_State->Loop.has_value();
}

bool Client::Connect(const std::string& host, std::uint16_t port, std::string password)
{
    if (m_State->IsBusy())
        return false;

    // With no socket the lookup is stored without a future, and `FinishLookup` then just waits
    // until the failure is due.
    if (!OpenSocket())
        m_State->Pending = Lookup{host, {}, SocketLoop::Now(), {}};
    else if (const std::optional<Address> server = Address::Parse(host, port))
        m_State->Begin(*server, std::move(password));
    else
        m_State->Pending = Lookup{host, std::move(password), SocketLoop::Now(), ResolveInBackground(host, port)};
    return true;
}

void Client::Disconnect()
{
    // Forgets the lookup without any message. A resolver still running keeps its own share of the
    // answer and can finish unheard.
    m_State->Pending.reset();
    if (!HasSocket())
        return;
    const auto lock = m_State->Loop->Lock();
    m_State->Protocol.Disconnect(SocketLoop::Now());
    m_State->Loop->Wake();
}

bool Client::Send(const BitStream& message, Delivery delivery)
{
    return HasSocket() && m_State->Loop->Send({}, message, delivery);
}

std::optional<Message> Client::Receive(Millis timeout)
{
    // A lookup moves on only here, so an application that waits for its outcome must keep calling.
    // Without a socket the call returns at once, whatever the time-out.
    if (std::optional<Message> failure = FinishLookup())
        return failure;
    return HasSocket() ? m_State->Loop->Receive(timeout) : std::nullopt;
}

bool Client::Flush(Millis timeout)
{
    return !HasSocket() || m_State->Loop->WaitUntil([this] { return m_State->Protocol.IsIdle(); }, timeout);
}

bool Client::OpenSocket()
{
    // Refers to the protocol inside the heap-allocated state, so the reference holds for as long
    // as the loop does.
    const auto handover = [&protocol = m_State->Protocol](const Outbox::Letter& letter, ByteView message, Millis now) {
        protocol.Send(message, letter.Bits, letter.How, now);
    };
    try {
        // Does nothing when the socket is already open. If opening throws, the optional stays
        // empty and the next `Connect` can try again.
        if (!HasSocket())
            m_State->Loop.emplace(m_State->Protocol, handover, Address{Address::AnyIp, m_State->LocalPort});
    } catch (const std::system_error& error) {
        m_State->Complain(std::string("cannot open a socket: ") + error.what());
    }
    return HasSocket();
}

std::optional<Message> Client::FinishLookup()
{
    std::optional<Lookup>& lookup = m_State->Pending;
    if (!lookup)
        return std::nullopt;

    if (lookup->Server.valid()) {
        // A wait of zero only asks whether the answer is there, so a slow resolver does not hold
        // up the caller.
        if (lookup->Server.wait_for(Millis::zero()) != std::future_status::ready)
            return std::nullopt;
        if (const std::optional<Address> server = lookup->Server.get()) {
            m_State->Begin(*server, std::move(lookup->Password));
            lookup.reset();
            return std::nullopt;
        }
        m_State->Complain("cannot resolve host " + lookup->Host);
        // Drops the future so that later calls skip this block and the complaint is made once.
        lookup->Server = {};
    }

    // Counts from the start of the attempt: a lookup that fails after 200 ms is reported once more
    // than 1000 ms have passed, one that fails after 5 seconds immediately.
    if (SocketLoop::Now() - lookup->StartedAt <= EarliestFailure)
        return std::nullopt;
    // Cleared before the message is returned, so the application may call `Connect` as soon as it
    // sees the failure.
    lookup.reset();
    return Message{{}, {MessageId::AttemptFailed}};
}

} // namespace Quarro::Transport
