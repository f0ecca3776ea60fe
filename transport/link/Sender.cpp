/*
 * Packs queued frames into datagrams and tracks the reliable ones until they are acknowledged.
 * `Flush` resends overdue frames, then drains the two queues while there is room, all through
 * `Pack`. `m_Window` holds the reliable frames and `m_History` what each datagram carried, so a
 * receipt leads from datagram to frames. Both are indexed by number minus their start, so entries
 * leave only at the front, where the start moves along.
 */
#include "transport/link/Sender.h"

#include "transport/bits/ByteWriter.h"
#include "transport/link/Serial.h"

#include <algorithm>
#include <iterator>

namespace Quarro::Transport {
namespace {

constexpr std::size_t WindowFrames = 4096;
/// Small enough for a receiving socket's default buffer.
constexpr std::size_t WindowBytes = std::size_t{128} << 10;

/// An unreliable message that has waited this long is old news.
constexpr Millis StaleAfter{1000};

/// An acknowledgement later than this, or than this many datagrams, is ignored: its frames have been resent.
constexpr Millis HistoryAge{10'000};
constexpr std::size_t HistoryLength = 4096;

} // namespace

Sender::Sender(const LinkOptions& options)
    : m_Mtu(options.Mtu),
      m_Queue(options),
      m_LooseQueue(options),
      m_WindowStart(options.FirstNumber),
      m_HistoryStart(options.FirstNumber)
{}

bool Sender::Send(ByteView message, std::size_t bits, Delivery delivery, Millis now)
{
    // A long unreliable message takes the main queue, since its fragments become reliable and need
    // the window.
    const bool isLoose = delivery.Guarantee == Reliability::Unreliable && BytesFor(bits) <= LargestFrameBody(m_Mtu);
    return (isLoose ? m_LooseQueue : m_Queue).Push(message, bits, delivery, now);
}

template <class Visit>
void Sender::ForEachUnacknowledged(const SentDatagram& datagram, const Visit& visit)
{
    for (const FrameRun run : datagram.ReliableFrames) {
        // Frames before the window start are settled and gone. For a run of 10 to 14 and a window
        // from 12, positions 0 to 2 are visited; starting at 10 would underflow the index.
        for (std::uint64_t number = std::max(run.Begin, m_WindowStart); number < run.End; ++number) {
            if (SentFrame& sent = m_Window[number - m_WindowStart]; !sent.IsAcknowledged)
                visit(sent);
        }
    }
}

void Sender::OnAcknowledged(NumberRange range, Millis now)
{
    const HistorySpan span = Locate(range);
    for (std::size_t index = span.Begin; index < span.End; ++index) {
        SentDatagram& datagram = m_History[index];
        // A repeated receipt must not add a second, longer sample to the round trip.
        if (datagram.IsAcknowledged)
            continue;
        datagram.IsAcknowledged = true;
        m_RoundTrip.Add(now - datagram.SentAt);
        ForEachUnacknowledged(datagram, [this](SentFrame& sent) { Settle(sent); });
    }

    // A settled frame behind an unsettled one stays, because removing it would shift the positions
    // of those after it.
    while (!m_Window.empty() && m_Window.front().IsAcknowledged) {
        m_Window.pop_front();
        ++m_WindowStart;
    }
}

void Sender::OnMissed(NumberRange range, Millis now)
{
    const HistorySpan span = Locate(range);
    for (std::size_t index = span.Begin; index < span.End; ++index) {
        ForEachUnacknowledged(m_History[index], [&](SentFrame& sent) {
            // A frame that has since gone out in a newer datagram is left alone, as that copy may
            // still arrive. The resend itself happens in the next `Flush`, and `m_EarliestResend`
            // must change too or the early return there would skip it.
            if (sent.LatestDatagram == m_HistoryStart + index)
                sent.ResendAt = m_EarliestResend = now;
        });
    }
}

void Sender::Flush(Millis now, std::vector<Bytes>& datagrams)
{
    // Resends come first, so they are packed ahead of new messages. History is trimmed after the
    // packing that relies on its last entry.
    ResendOverdue(now);
    Drain(m_Queue, now);
    Drain(m_LooseQueue, now);
    ForgetOldDatagrams(now);

    std::ranges::move(m_Packed, std::back_inserter(datagrams));
    m_Packed.clear();
}

void Sender::ResendOverdue(Millis now)
{
    if (now < m_EarliestResend)
        return;

    // Worked out anew from the unacknowledged frames, after any resend has set its new time.
    m_EarliestResend = Millis::max();
    std::uint64_t number = m_WindowStart;
    for (SentFrame& sent : m_Window) {
        if (!sent.IsAcknowledged) {
            if (sent.ResendAt <= now)
                PackReliable(number, sent, now);
            m_EarliestResend = std::min(m_EarliestResend, sent.ResendAt);
        }
        ++number;
    }
}

void Sender::Drain(SendQueue& queue, Millis now)
{
    // A front frame without room stops the whole queue, which keeps the order. Stale unreliable
    // frames are taken out without being packed.
    while (!queue.IsEmpty() && HasRoomFor(queue.Front())) {
        OutgoingFrame frame = queue.Pop();
        if (IsReliable(frame.Header.Guarantee))
            Launch(std::move(frame), now);
        else if (now - frame.QueuedAt < StaleAfter)
            Pack(frame, now);
    }
}

bool Sender::HasRoomFor(const OutgoingFrame& frame) const
{
    if (frame.Header.Guarantee == Reliability::Unreliable)
        return true;
    // A hold also stops unreliable sequenced frames, though the window limits do not apply to
    // them.
    if (m_IsQueueHeld)
        return false;
    // Bytes are compared before the new frame is added, so the total can pass the limit by up to
    // one frame.
    return !IsReliable(frame.Header.Guarantee) || (m_Window.size() < WindowFrames && m_BytesInFlight < WindowBytes);
}

void Sender::Launch(OutgoingFrame&& frame, Millis now)
{
    // Taken before the push, when the window's size is still the position the frame will get.
    const std::uint64_t number = m_WindowStart + m_Window.size();
    frame.Header.ReliableNumber = Serial::Wrap(number);
    m_BytesInFlight += frame.Header.FrameSize();
    // Overwrites no active hold, since `HasRoomFor` lets no reliable frame through while one
    // lasts.
    m_IsQueueHeld = frame.HoldsQueue;

    m_Window.push_back({.Frame = std::move(frame)});
    PackReliable(number, m_Window.back(), now);
    m_EarliestResend = std::min(m_EarliestResend, m_Window.back().ResendAt);
}

void Sender::PackReliable(std::uint64_t number, SentFrame& sent, Millis now)
{
    // Must come first: it may start a new datagram, and the lines below need the history entry of
    // the one that carries this frame.
    Pack(sent.Frame, now);
    // New frames have consecutive numbers, so most datagrams are one run.
    std::vector<FrameRun>& runs = m_History.back().ReliableFrames;
    // Frames 5, 6 and 9 give the runs 5 to 7 and 9 to 10, with the ends exclusive.
    if (runs.empty() || runs.back().End != number)
        runs.push_back({number, number});
    ++runs.back().End;

    sent.LatestDatagram = m_HistoryStart + m_History.size() - 1;
    sent.ResendAt = now + m_RoundTrip.ResendDelay();
}

void Sender::Pack(const OutgoingFrame& frame, Millis now)
{
    // While `m_Packed` is not empty, its last datagram belongs to the last history entry. `Flush`
    // clears it, so a datagram already handed out is never added to.
    if (m_Packed.empty() || m_Packed.back().size() + frame.Header.FrameSize() > LargestDatagram(m_Mtu)) {
        m_Packed.emplace_back().reserve(LargestDatagram(m_Mtu));
        ByteWriter header(m_Packed.back());
        header.U8(DatagramFlag::Online | DatagramFlag::SlowStart);
        // The number is read before the history grows; afterwards it would be one too high.
        header.U24(Serial::Wrap(m_HistoryStart + m_History.size()));
        m_History.emplace_back().SentAt = now;
    }
    WriteFrame(m_Packed.back(), frame.Header, frame.Body);
}

void Sender::Settle(SentFrame& sent)
{
    sent.IsAcknowledged = true;
    // The bytes are freed at once, even if the frame must wait in the window for older ones.
    m_BytesInFlight -= sent.Frame.Header.FrameSize();
    if (sent.Frame.HoldsQueue)
        m_IsQueueHeld = false;
}

void Sender::ForgetOldDatagrams(Millis now)
{
    // Stops at the first datagram still worth keeping, so acknowledged ones behind it stay for
    // now.
    while (!m_History.empty()) {
        const SentDatagram& oldest = m_History.front();
        if (!oldest.IsAcknowledged && now - oldest.SentAt < HistoryAge && m_History.size() <= HistoryLength)
            break;
        m_History.pop_front();
        ++m_HistoryStart;
    }
}

Sender::HistorySpan Sender::Locate(NumberRange range) const
{
    // The range is the peer's claim and may span millions: only its overlap with the history is ever walked.
    const std::uint32_t start = Serial::Wrap(m_HistoryStart);
    if (Serial::IsBefore(range.Last, start))
        return {};

    // With 20 datagrams from 100 on, the range 95 to 104 gives positions 0 to 5, end exclusive. A
    // range of numbers not yet sent, such as 130 to 140, gives 30 to 20, which the callers' loops
    // walk zero times.
    const std::size_t begin = Serial::IsBefore(range.First, start) ? 0 : Serial::Distance(start, range.First);
    return {begin, std::min<std::size_t>(Serial::Distance(start, range.Last) + 1, m_History.size())};
}

} // namespace Quarro::Transport
