/*
 * Turns messages into frames ready to send. `Push` checks the size, takes a place in the channel
 * and stores one frame or a series of fragments; `Pop` returns them in the same order.
 * `m_Footprint` follows the stored frames and bounds the queue.
 */
#include "transport/link/SendQueue.h"

#include "transport/link/Serial.h"

namespace Quarro::Transport {
namespace {

constexpr std::size_t LargestFootprint = 2 * LargestMessage;

// Push and pop both count with this, so a frame's body must not change size while queued.
std::size_t FootprintOf(const OutgoingFrame& frame)
{
    return sizeof(frame) + frame.Body.size();
}

/// One lost fragment would waste all the others, so fragments are always resent.
Reliability MadeReliable(Reliability reliability)
{
    if (IsReliable(reliability))
        return reliability;
    return IsSequenced(reliability) ? Reliability::ReliableSequenced : Reliability::Reliable;
}

} // namespace

SendQueue::SendQueue(const LinkOptions& options) : m_Options(options)
{
    // The receiving side expects its first order index to be the same `FirstNumber`.
    m_Channels.fill({.OrderIndex = options.FirstNumber});
}

bool SendQueue::Push(ByteView message, std::size_t bits, Delivery delivery, Millis now)
{
    const std::size_t size = BytesFor(bits);
    // Refusal has to come before `TakePlace`: an order index used up without a message would leave
    // the receiver waiting for it.
    if (size == 0 || size > message.size() || size > LargestMessage || m_Footprint + size > LargestFootprint)
        return false;

    const FrameHeader header = TakePlace(delivery);
    if (size > LargestFrameBody(m_Options.Mtu))
        PushFragments(header, message, bits, now);
    else
        PushFrame(header, message, bits, now);
    return true;
}

void SendQueue::HoldBehindLast()
{
    // Does nothing when the last frame has already been popped.
    if (!m_Frames.empty())
        m_Frames.back().HoldsQueue = true;
}

OutgoingFrame SendQueue::Pop()
{
    // The queue must not be empty.
    OutgoingFrame frame = std::move(m_Frames.front());
    m_Frames.pop_front();
    m_Footprint -= FootprintOf(frame);
    return frame;
}

FrameHeader SendQueue::TakePlace(Delivery delivery)
{
    FrameHeader header;
    header.Guarantee = delivery.Guarantee;
    if (!UsesChannel(delivery.Guarantee))
        return header;

    // A channel out of range falls back to channel 0.
    header.Channel = delivery.Channel < ChannelCount ? delivery.Channel : 0;
    Channel& channel = m_Channels[header.Channel];
    header.OrderIndex = channel.OrderIndex;
    if (IsSequenced(delivery.Guarantee)) {
        header.SequenceIndex = channel.SequenceIndex;
        channel.SequenceIndex = Serial::Next(channel.SequenceIndex);
    } else {
        // An ordered message uses the current index and opens the next round with its sequence at
        // 0. Two sequenced messages and an ordered one may get (7, 0), (7, 1) and 7; the next
        // sequenced one gets (8, 0).
        channel = {.OrderIndex = Serial::Next(channel.OrderIndex)};
    }
    return header;
}

void SendQueue::PushFragments(FrameHeader header, ByteView message, std::size_t bits, Millis now)
{
    const std::size_t fragmentBits = LargestFrameBody(m_Options.Mtu) * 8;
    // Rounds up. If a frame holds 1000 bytes, 20,000 bits make 3 fragments of 8000, 8000 and 4000
    // bits.
    const auto count = static_cast<std::uint32_t>((bits + fragmentBits - 1) / fragmentBits);
    const std::uint16_t splitId = m_NextSplitId++;
    // Raised after the place was taken, so the indices are still those of the guarantee asked for,
    // and all fragments share them.
    header.Guarantee = MadeReliable(header.Guarantee);

    for (std::uint32_t index = 0; index < count; ++index) {
        const std::size_t offset = index * fragmentBits;
        header.Split = Fragment{count, splitId, index};
        PushFrame(header, message.subspan(offset / 8), std::min(fragmentBits, bits - offset), now);
        // The last fragment holds nothing back, so the next message may follow it directly.
        if (m_Options.PaceFragments && index + 1 < count)
            HoldBehindLast();
    }
}

void SendQueue::PushFrame(FrameHeader header, ByteView body, std::size_t bits, Millis now)
{
    // The count must fit 16 bits, which limits a body to 8191 whole bytes.
    header.BodyBits = static_cast<std::uint16_t>(bits);
    body = body.first(BytesFor(bits));
    m_Frames.push_back({.Header = header, .Body = MessageBytes(body), .QueuedAt = now});
    m_Footprint += FootprintOf(m_Frames.back());
}

} // namespace Quarro::Transport
