/*
 * Turns data datagrams into messages and records which numbers arrived and which were skipped.
 * `Receive` checks the number, then hands each frame to `Accept`, which filters repeats, joins
 * fragments and passes whole messages to the ordering. The two lists of numbers build up until
 * `Flush` writes them as receipts.
 */
#include "transport/link/Receiver.h"

#include "transport/link/Datagram.h"
#include "transport/link/Serial.h"

#include <algorithm>

namespace Quarro::Transport {
namespace {

constexpr std::uint32_t LongestJump = 50'000;
constexpr std::uint32_t LongestReportedGap = 1000;

} // namespace

Receiver::Receiver(const LinkOptions& options)
    : m_Mtu(options.Mtu),
      m_ExpectedDatagram(options.FirstNumber),
      m_Duplicates(options.FirstNumber),
      m_Ordering(options.FirstNumber)
{}

void Receiver::Receive(ByteReader& reader, std::vector<MessageBytes>& delivered)
{
    const std::uint32_t number = reader.U24();
    if (reader.Failed())
        return;

    // A number behind the expected one is a late or repeated datagram; its frames are still read,
    // but it opens no gap.
    if (!Serial::IsBefore(number, m_ExpectedDatagram)) {
        if (Serial::Distance(m_ExpectedDatagram, number) > LongestJump)
            return;
        // Must run before the expected number moves on, as the gap is measured from it.
        NoteGapBefore(number);
        m_ExpectedDatagram = Serial::Next(number);
    }

    // A receipt is a promise. If a reliable frame found no room, the peer must send it again, so it gets none.
    bool isWhollyAccepted = true;
    // `Accept` stands first in the `&&` so that the frames after a refused one are still handled.
    while (const std::optional<Frame> frame = ReadFrame(reader))
        isWhollyAccepted = Accept(*frame, delivered) && isWhollyAccepted;
    if (isWhollyAccepted)
        m_Arrived.push_back(number);
}

void Receiver::Flush(std::vector<Bytes>& datagrams)
{
    WriteReceipts(DatagramFlag::Online | DatagramFlag::Ack, m_Arrived, m_Mtu, datagrams);
    WriteReceipts(DatagramFlag::Online | DatagramFlag::Nak, m_Missing, m_Mtu, datagrams);
}

void Receiver::NoteGapBefore(std::uint32_t number)
{
    // With 10 expected and 13 arriving, the gap is 3 and 10, 11 and 12 are noted. In a longer gap
    // the 1000 numbers nearest the arrival are noted. `Wrap` also mends the subtraction below zero
    // just after the counter wraps.
    const std::uint32_t gap = std::min(Serial::Distance(m_ExpectedDatagram, number), LongestReportedGap);
    for (std::uint32_t back = gap; back > 0; --back)
        m_Missing.push_back(Serial::Wrap(number - back));
}

bool Receiver::Accept(const Frame& frame, std::vector<MessageBytes>& delivered)
{
    const FrameHeader& header = frame.Header;
    if (IsReliable(header.Guarantee)) {
        const DuplicateFilter::Verdict verdict = m_Duplicates.Judge(header.ReliableNumber);
        // A repeat counts as accepted, because the receipt for the first copy may have been lost.
        if (verdict == DuplicateFilter::Verdict::Seen)
            return true;
        if (verdict == DuplicateFilter::Verdict::TooFarAhead || !m_Ordering.CanTake(header))
            return false;
        // Marked only once there is room. Marked earlier, the peer's resend would be judged as
        // seen and the message lost.
        m_Duplicates.Mark(header.ReliableNumber);
    } else if (!m_Ordering.CanTake(header)) {
        // An unreliable frame will not be resent, so dropping it must not withhold the datagram's
        // receipt.
        return true;
    }

    if (!header.Split)
        m_Ordering.Take(header, MessageBytes(frame.Body), delivered);
    else if (const std::optional<Bytes> message = m_Splits.Add(*header.Split, frame.Body))
        m_Ordering.Take(header, MessageBytes(*message), delivered);
    return true;
}

} // namespace Quarro::Transport
