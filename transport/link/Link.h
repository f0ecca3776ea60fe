#pragma once

#include "transport/link/Receiver.h"
#include "transport/link/Sender.h"

namespace Quarro::Transport {

/// Messages over datagrams between two peers that have agreed on an MTU: reliability, order and splitting, with no
/// knowledge of what the messages mean. It has no socket and no clock.
class Link {
public:
    explicit Link(const LinkOptions& options) : m_Sender(options), m_Receiver(options) {}

    /// Queues the first `bits` of the message. False when it is empty or too long, or the queue is full.
    bool Send(ByteView message, std::size_t bits, Delivery delivery, Millis now)
    {
        return m_Sender.Send(message, bits, delivery, now);
    }

    /// Keeps later messages back until the last reliable one is acknowledged.
    void HoldBehindLast() { m_Sender.HoldBehindLast(); }

    /// Takes any datagram of the peer, and appends the messages (never empty) that it makes deliverable.
    void Receive(ByteView datagram, Millis now, std::vector<MessageBytes>& delivered);

    /// Appends the datagrams that are due: receipts, resends, then new messages.
    void Flush(Millis now, std::vector<Bytes>& datagrams);
    void FlushReceipts(std::vector<Bytes>& datagrams) { m_Receiver.Flush(datagrams); }

    bool HasUnacknowledged() const { return m_Sender.HasUnacknowledged(); }
    /// Everything given to `Send` has left, and what is reliable has been acknowledged.
    bool IsIdle() const { return m_Sender.IsIdle(); }
    Millis RoundTripTime() const { return m_Sender.RoundTripTime(); }

private:
    Sender m_Sender;
    Receiver m_Receiver;
};

} // namespace Quarro::Transport
