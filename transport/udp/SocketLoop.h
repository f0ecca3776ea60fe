#pragma once

#include "transport/Delivery.h"
#include "transport/session/Endpoint.h"
#include "transport/udp/UdpSocket.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Quarro::Transport {

/// Drives an endpoint with a socket and the clock, on a thread of its own, so that acknowledgements, resends and pings
/// go on however busy the application is. Destroying it silences the endpoint at once.
class SocketLoop {
public:
    /// The endpoint must outlive the loop. Throws `std::system_error` when the address cannot be had.
    SocketLoop(Endpoint& endpoint, Address local);
    ~SocketLoop();

    static Millis Now();
    /// A number that no other peer is likely to have picked.
    static std::uint64_t NewGuid();

    std::uint16_t Port() const { return m_Socket.Port(); }

    /// Hold this to touch the endpoint from another thread.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_Mutex); }
    /// Has urgent messages sent now; the others leave with the next tick.
    void Wake(Priority priority = Priority::Immediate);
    /// Waits for a condition on the endpoint, which is tested under the lock. False on a time-out.
    bool WaitUntil(const std::function<bool()>& condition, Millis timeout);

    /// The endpoint's next message, waiting at most `timeout` for one. Call it from one thread only.
    std::optional<Message> Receive(Millis timeout);

private:
    void Run(const std::stop_token& stop);
    bool ReadSocket();
    void UpdateEndpoint();
    void WriteSocket();

    Endpoint& m_Endpoint;
    UdpSocket m_Socket;
    std::mutex m_Mutex;
    std::condition_variable m_Progress;
    std::atomic<bool> m_IsWakePending = false;

    /// Bytes of the messages that the application has not collected yet, and how many messages that covers.
    std::size_t m_Backlog = 0;
    std::size_t m_BacklogCount = 0;

    /// The receiving thread's batch, taken whole so that it rarely needs the lock.
    std::vector<Message> m_Batch;
    std::size_t m_BatchPosition = 0;
    /// The loop's batch, written to the socket outside the lock.
    std::vector<OutgoingDatagram> m_Outgoing;

    std::jthread m_Thread;
};

} // namespace Quarro::Transport
