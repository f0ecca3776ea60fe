#pragma once

#include "transport/bits/ByteReader.h"

#include <vector>

namespace Quarro::Transport {

/// The bits of the first byte of a connection's datagram.
namespace DatagramFlag {
enum : std::uint8_t {
    /// Tells a connection's datagrams from the handshake's.
    Online = 0x80,
    Ack = 0x40,
    Nak = 0x20,
    /// In an ACK, the bit of `Nak` means that a data rate comes first.
    AckHasRate = 0x20,
    /// Tells the peer not to expect rate feedback from us.
    SlowStart = 0x04,
};
}

inline bool IsOnlineDatagram(ByteView datagram)
{
    return !datagram.empty() && (datagram.front() & DatagramFlag::Online) != 0;
}

/// Datagram numbers from `First` to `Last`, both included. It never crosses the counter's wrap.
struct NumberRange {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;
};

/// Appends as many ACK or NAK datagrams (by `flags`) as these numbers need, and empties the list.
void WriteReceipts(std::uint8_t flags, std::vector<std::uint32_t>& numbers, std::size_t mtu,
                   std::vector<Bytes>& datagrams);

/// The ranges of an ACK or NAK, up to the first malformed one.
std::vector<NumberRange> ReadRanges(ByteReader& reader);

} // namespace Quarro::Transport
