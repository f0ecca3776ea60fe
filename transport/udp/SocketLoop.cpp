#include "transport/udp/SocketLoop.h"

#include <random>

namespace Quarro::Transport {
namespace {

constexpr Millis TickInterval{10};
/// A flood must not keep the loop from acknowledging and resending.
constexpr int DatagramsPerTurn = 16;
/// Messages come in bursts. The first of one leaves at once; those behind it gather this long, to share datagrams.
constexpr Millis GatherInterval{1};

} // namespace

SocketLoop::SocketLoop(Endpoint& endpoint, Handover handover, Address local)
    : m_Endpoint(endpoint),
      m_Handover(std::move(handover)),
      m_Socket(local),
      m_Thread([this](const std::stop_token& stop) { Run(stop); })
{}

SocketLoop::~SocketLoop()
{
    m_Thread.request_stop();
    m_Socket.Wake();
}

Millis SocketLoop::Now()
{
    // Counted from first use: the time goes on the wire, and the machine's uptime is nobody's business.
    static const auto Origin = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - Origin);
}

std::uint64_t SocketLoop::NewGuid()
{
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

bool SocketLoop::Send(Address to, const BitStream& message, Delivery delivery)
{
    if (!m_Outbox.Put(to, message, delivery))
        return false;
    if (delivery.Urgency <= Priority::High && !m_IsAlert && !m_IsAlert.exchange(true))
        Wake();
    return true;
}

std::unique_lock<std::mutex> SocketLoop::Lock()
{
    std::unique_lock lock(m_Mutex);
    EmptyOutbox();
    return lock;
}

void SocketLoop::Wake()
{
    m_Socket.Wake();
}

bool SocketLoop::WaitUntil(const std::function<bool()>& condition, Millis timeout)
{
    std::unique_lock lock = Lock();
    return m_Updated.wait_for(lock, timeout, condition);
}

void SocketLoop::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        const bool isDrained = ReadSocket();
        const bool isInBurst = UpdateEndpoint();
        WriteSocket();
        if (isDrained)
            m_Socket.Wait(isInBurst ? GatherInterval : TickInterval);
    }
}

/// True when nothing more is waiting.
bool SocketLoop::ReadSocket()
{
    const Millis now = Now();
    for (int count = 0; count < DatagramsPerTurn; ++count) {
        const std::optional<UdpSocket::Arrival> arrival = m_Socket.Receive();
        if (!arrival)
            return true;

        // Rather than grow without end we go deaf, and the peer resends or gives up.
        const std::scoped_lock lock(m_Mutex);
        if (!m_Inbox.IsFull())
            m_Endpoint.Receive(arrival->From, arrival->Data, now);
    }
    return false;
}

bool SocketLoop::EmptyOutbox()
{
    const Millis now = Now();
    return m_Outbox.Drain([&](const Outbox::Letter& letter, ByteView message) { m_Handover(letter, message, now); });
}

/// True when the application had given it something to send.
bool SocketLoop::UpdateEndpoint()
{
    const std::scoped_lock lock(m_Mutex);
    bool isInBurst = EmptyOutbox();
    // Whoever sent between that look and the change of the flag has not woken us: look once more.
    if (m_IsAlert.exchange(isInBurst) && !isInBurst)
        isInBurst = EmptyOutbox();

    m_Endpoint.Update(Now());
    m_Outgoing.swap(m_Endpoint.Produced().Datagrams);
    m_Inbox.Put(m_Endpoint.Produced().Messages);
    m_Updated.notify_all();
    return isInBurst;
}

void SocketLoop::WriteSocket()
{
    for (const OutgoingDatagram& datagram : m_Outgoing) {
        if (datagram.IsMtuProbe)
            m_Socket.SendUnfragmented(datagram.To, datagram.Data);
        else
            m_Socket.Send(datagram.To, datagram.Data);
    }
    m_Outgoing.clear();
}

} // namespace Quarro::Transport
