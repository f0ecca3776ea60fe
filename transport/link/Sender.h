#pragma once

#include "transport/link/Datagram.h"
#include "transport/link/RoundTrip.h"
#include "transport/link/SendQueue.h"

#include <deque>
#include <optional>
#include <vector>

namespace Quarro::Transport {

/// The sending half of a link: packs queued frames into numbered datagrams, inside a fixed window, and sends the
/// reliable ones again until a datagram that carried them is acknowledged.
///
/// Datagrams and reliable frames are counted in 64 bits here, and wrapped only for the wire.
class Sender {
public:
    explicit Sender(const LinkOptions& options);

    /// False when the message cannot be queued.
    bool Send(ByteView message, std::size_t bits, Delivery delivery, Millis now);
    /// Keeps later messages back until the last reliable one is acknowledged.
    void HoldBehindLast() { m_Queue.HoldBehindLast(); }

    void OnAcknowledged(NumberRange range, Millis now);
    void OnMissed(NumberRange range, Millis now);

    /// Appends the datagrams that are due.
    void Flush(Millis now, std::vector<Bytes>& datagrams);

    bool HasUnacknowledged() const { return !m_Window.empty(); }
    bool IsIdle() const { return m_Window.empty() && m_Queue.IsEmpty() && m_LooseQueue.IsEmpty(); }
    Millis RoundTripTime() const { return m_RoundTrip.Mean(); }

private:
    struct SentFrame {
        OutgoingFrame Frame;
        Millis ResendAt{};
        std::uint64_t LatestDatagram = 0;
        bool IsAcknowledged = false;
    };

    /// Reliable numbers; `End` is one past the last.
    struct FrameRun {
        std::uint64_t Begin = 0;
        std::uint64_t End = 0;
    };

    struct SentDatagram {
        Millis SentAt{};
        std::vector<FrameRun> ReliableFrames;
        bool IsAcknowledged = false;
    };

    /// Positions in `m_History`; `End` is one past the last.
    struct HistorySpan {
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    void ResendOverdue(Millis now);
    void Drain(SendQueue& queue, Millis now);
    bool HasRoomFor(const OutgoingFrame& frame) const;
    void Launch(OutgoingFrame&& frame, Millis now);
    void PackReliable(std::uint64_t number, SentFrame& sent, Millis now);
    void Pack(const OutgoingFrame& frame, Millis now);
    void Settle(SentFrame& sent);
    void ForgetOldDatagrams(Millis now);
    HistorySpan Locate(NumberRange range) const;
    template <class Visit>
    void ForEachUnacknowledged(const SentDatagram& datagram, const Visit& visit);

    std::size_t m_Mtu;
    SendQueue m_Queue;
    /// Plain unreliable messages have no order to keep, so a pong never waits behind a full window.
    SendQueue m_LooseQueue;
    bool m_IsQueueHeld = false;

    /// Reliable frames from the oldest unacknowledged one on.
    std::deque<SentFrame> m_Window;
    std::uint64_t m_WindowStart;
    std::size_t m_BytesInFlight = 0;
    Millis m_EarliestResend = Millis::max();

    std::deque<SentDatagram> m_History;
    std::uint64_t m_HistoryStart;
    RoundTrip m_RoundTrip;

    /// The datagrams of the flush in progress.
    std::vector<Bytes> m_Packed;
};

} // namespace Quarro::Transport
