#pragma once

#include <cstddef>

namespace Quarro::Transport {

/// An MTU counts the IP and UDP headers too.
inline constexpr std::size_t UdpHeaderSize = 28;
inline constexpr std::size_t SmallestMtu = 576;
inline constexpr std::size_t LargestMtu = 1492;

/// The longest message that is sent or put together again.
inline constexpr std::size_t LargestMessage = std::size_t{16} << 20;

constexpr std::size_t LargestDatagram(std::size_t mtu)
{
    return mtu - UdpHeaderSize;
}

/// The longest body of one frame; a longer message is cut into fragments of this size.
constexpr std::size_t LargestFrameBody(std::size_t mtu)
{
    constexpr std::size_t AllHeaders = 60;
    return mtu - AllHeaders;
}

} // namespace Quarro::Transport
