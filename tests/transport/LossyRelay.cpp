/*
 * Relays datagrams between clients and a server on loopback and puts them through simulated faults
 * on the way. A background thread polls the front socket and each client's back socket, pausing up
 * to a millisecond between rounds; what a line releases leaves through the opposite socket. The
 * mutex lets a test change the faults while that thread is forwarding.
 */
#include "tests/transport/LossyRelay.h"

#include "transport/udp/SocketLoop.h"

namespace Quarro::Testing {

using namespace Transport;

LossyRelay::LossyRelay(std::uint16_t serverPort, LineFaults faults)
    : m_Server{Address::LoopbackIp, serverPort}, m_Front({Address::LoopbackIp, 0}), m_Faults(faults)
{
    // The thread is the last member, so destruction stops and joins it before the sockets and
    // lanes it uses go away.
    m_Thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Forward();
            m_Front.Wait(Millis(1));
        }
    });
}

void LossyRelay::SetFaults(LineFaults faults)
{
    const std::scoped_lock lock(m_Mutex);
    m_Faults = faults;
}

void LossyRelay::Forward()
{
    const std::scoped_lock lock(m_Mutex);
    const Millis now = SocketLoop::Now();
    while (const auto arrival = m_Front.Receive()) {
        // The first datagram from a new address creates its lane here, back socket included.
        BadLine& up = m_Lanes[arrival->From].Up;
        up.Faults = m_Faults;
        up.Put(arrival->Data, now);
    }

    for (auto& [client, lane] : m_Lanes) {
        lane.Down.Faults = m_Faults;
        while (const auto arrival = lane.Back.Receive())
            lane.Down.Put(arrival->Data, now);
        for (const Bytes& datagram : lane.Up.TakeArrived(now))
            lane.Back.Send(m_Server, datagram);
        for (const Bytes& datagram : lane.Down.TakeArrived(now))
            m_Front.Send(client, datagram);
    }
}

} // namespace Quarro::Testing
