#pragma once

#include "transport/Delivery.h"
#include "transport/bits/ByteReader.h"

#include <optional>

namespace Quarro::Transport {

/// Which piece of which long message a frame carries.
struct Fragment {
    std::uint32_t Count = 0;
    std::uint16_t SplitId = 0;
    std::uint32_t Index = 0;
};

/// What precedes each message, or fragment of one, in a datagram. `Guarantee` decides which counters travel.
struct FrameHeader {
    Reliability Guarantee = Reliability::Unreliable;
    std::uint8_t Channel = 0;
    std::uint16_t BodyBits = 0;
    std::uint32_t ReliableNumber = 0;
    std::uint32_t SequenceIndex = 0;
    std::uint32_t OrderIndex = 0;
    std::optional<Fragment> Split;

    /// Bytes on the wire, the body included.
    std::size_t FrameSize() const;
};

struct Frame {
    FrameHeader Header;
    /// Points into the datagram.
    ByteView Body;
};

/// Appends the frame; `body` is as long as the header says.
void WriteFrame(Bytes& datagram, const FrameHeader& header, ByteView body);

/// Nothing at the end of the datagram, or when the frame is malformed: what follows such a frame cannot be trusted.
std::optional<Frame> ReadFrame(ByteReader& reader);

} // namespace Quarro::Transport
