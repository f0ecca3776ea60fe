#include "transport/udp/SocketLoop.h"

#include <random>

namespace Quarro::Transport {
namespace {

constexpr Millis TickInterval{10};
/// A flood must not keep the loop from acknowledging and resending.
constexpr int DatagramsPerTurn = 32;
/// With this much uncollected, the application has hung. We stop listening rather than grow without end.
constexpr std::size_t LargestBacklog = std::size_t{64} << 20;

} // namespace

SocketLoop::SocketLoop(Endpoint& endpoint, Address local)
    : m_Endpoint(endpoint), m_Socket(local), m_Thread([this](const std::stop_token& stop) { Run(stop); })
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

void SocketLoop::Wake(Priority priority)
{
    if (priority <= Priority::High && !m_IsWakePending.exchange(true))
        m_Socket.Wake();
}

bool SocketLoop::WaitUntil(const std::function<bool()>& condition, Millis timeout)
{
    std::unique_lock lock = Lock();
    return m_Progress.wait_for(lock, timeout, condition);
}

std::optional<Message> SocketLoop::Receive(Millis timeout)
{
    if (m_BatchPosition == m_Batch.size()) {
        m_Batch.clear();
        m_BatchPosition = 0;

        std::unique_lock lock = Lock();
        std::vector<Message>& produced = m_Endpoint.Produced().Messages;
        if (timeout > Millis::zero())
            m_Progress.wait_for(lock, timeout, [&produced] { return !produced.empty(); });
        m_Batch.swap(produced);
        m_Backlog = 0;
        m_BacklogCount = 0;
    }
    if (m_Batch.empty())
        return std::nullopt;
    return std::move(m_Batch[m_BatchPosition++]);
}

void SocketLoop::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        const bool isDrained = ReadSocket();
        UpdateEndpoint();
        WriteSocket();
        if (isDrained)
            m_Socket.Wait(TickInterval);
    }
}

bool SocketLoop::ReadSocket()
{
    for (int count = 0; count < DatagramsPerTurn; ++count) {
        const std::optional<UdpSocket::Arrival> arrival = m_Socket.Receive();
        if (!arrival)
            return true;

        const std::unique_lock lock = Lock();
        if (m_Backlog < LargestBacklog)
            m_Endpoint.Receive(arrival->From, arrival->Data, Now());
    }
    return false;
}

void SocketLoop::UpdateEndpoint()
{
    {
        const std::unique_lock lock = Lock();
        m_IsWakePending = false;
        m_Endpoint.Update(Now());

        Output& produced = m_Endpoint.Produced();
        m_Outgoing.swap(produced.Datagrams);
        for (; m_BacklogCount < produced.Messages.size(); ++m_BacklogCount)
            m_Backlog += sizeof(Message) + produced.Messages[m_BacklogCount].Data.size();
    }
    m_Progress.notify_all();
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
