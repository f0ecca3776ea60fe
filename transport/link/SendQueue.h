#pragma once

#include "transport/MessageBytes.h"
#include "transport/Time.h"
#include "transport/link/Frame.h"
#include "transport/link/LinkOptions.h"

#include <array>
#include <deque>

namespace Quarro::Transport {

struct OutgoingFrame {
    FrameHeader Header;
    MessageBytes Body;
    Millis QueuedAt{};
    /// Nothing queued behind this frame leaves until it is acknowledged.
    bool HoldsQueue = false;
};

/// Gives messages their places in the channels, cuts the long ones into fragments, and keeps the frames in order
/// until the sender has room for them.
class SendQueue {
public:
    explicit SendQueue(const LinkOptions& options);

    /// Takes the first `bits` of the message. False when it is empty or too long, or the queue is full.
    bool Push(ByteView message, std::size_t bits, Delivery delivery, Millis now);
    /// Keeps later messages back until the last one pushed, which must be reliable, is acknowledged.
    void HoldBehindLast();

    bool IsEmpty() const { return m_Frames.empty(); }
    const OutgoingFrame& Front() const { return m_Frames.front(); }
    OutgoingFrame Pop();

private:
    struct Channel {
        std::uint32_t OrderIndex = 0;
        std::uint32_t SequenceIndex = 0;
    };

    FrameHeader TakePlace(Delivery delivery);
    void PushFragments(FrameHeader header, ByteView message, std::size_t bits, Millis now);
    void PushFrame(FrameHeader header, ByteView body, std::size_t bits, Millis now);

    LinkOptions m_Options;
    std::array<Channel, ChannelCount> m_Channels;
    std::uint16_t m_NextSplitId = 0;
    std::deque<OutgoingFrame> m_Frames;
    std::size_t m_Footprint = 0;
};

} // namespace Quarro::Transport
