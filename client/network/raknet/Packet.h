#pragma once

#include "client/network/raknet/Native.h"

#include <algorithm>
#include <stdexcept>

namespace Quarro::Network::RakNet {

/// One received packet. Its bytes are the peer's, and valid until it is given back.
class Packet {
public:
    Packet() = default;
    explicit Packet(const RakNet::NativePacket& nativePacket) : m_NativePacket(nativePacket) {}

    const void* NativePacket() const { return m_NativePacket.packet; }
    std::span<const std::uint8_t> Data() const { return {m_NativePacket.data, Length()}; }
    /// 0 when no packet was waiting.
    std::uint32_t Length() const { return m_NativePacket.length; }

    /// Throws when the packet does not fit.
    void CopyTo(std::span<std::uint8_t> destination, std::size_t startPos) const
    {
        if (startPos > destination.size() || Length() > destination.size() - startPos)
            throw std::out_of_range("The packet does not fit into the destination");
        std::ranges::copy(Data(), destination.subspan(startPos).begin());
    }

private:
    RakNet::NativePacket m_NativePacket;
};

} // namespace Quarro::Network::RakNet
