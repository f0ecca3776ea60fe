#pragma once

#include "transport/session/Endpoint.h"
#include "transport/udp/Inbox.h"
#include "transport/udp/Outbox.h"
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
    /// Gives the endpoint one message to send. Called under the lock.
    using Handover = std::function<void(const Outbox::Letter& letter, ByteView message, Millis now)>;

    /// The endpoint must outlive the loop. Throws `std::system_error` when the address cannot be had.
    SocketLoop(Endpoint& endpoint, Handover handover, Address local);
    ~SocketLoop();

    static Millis Now();
    /// A number that no other peer is likely to have picked.
    static std::uint64_t NewGuid();

    std::uint16_t Port() const { return m_Socket.Port(); }

    /// Any thread. False when the loop has fallen too far behind.
    bool Send(Address to, const BitStream& message, Delivery delivery);
    /// One thread only. The endpoint's next message, waiting at most `timeout` for one.
    std::optional<Message> Receive(Millis timeout) { return m_Inbox.Take(timeout); }

    /// Hold this to touch the endpoint from another thread. It then has all that was given to `Send` before.
    [[nodiscard]] std::unique_lock<std::mutex> Lock();
    /// Has the endpoint updated now rather than at the next tick.
    void Wake();
    /// Waits for a condition on the endpoint, which is tested under the lock. False on a time-out.
    bool WaitUntil(const std::function<bool()>& condition, Millis timeout);

private:
    void Run(const std::stop_token& stop);
    bool ReadSocket();
    bool EmptyOutbox();
    bool UpdateEndpoint();
    void WriteSocket();

    Endpoint& m_Endpoint;
    Handover m_Handover;
    UdpSocket m_Socket;
    Inbox m_Inbox;
    Outbox m_Outbox;

    std::mutex m_Mutex;
    std::condition_variable m_Updated;
    /// The loop is about to look at the outbox anyway, so nobody need wake it.
    std::atomic<bool> m_IsAlert = false;
    /// Taken from the endpoint under the lock, and written to the socket outside it.
    std::vector<OutgoingDatagram> m_Outgoing;

    std::jthread m_Thread;
};

} // namespace Quarro::Transport
