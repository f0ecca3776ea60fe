#pragma once

#include "client/network/PacketData.h"
#include "tests/transport/Samples.h"
#include "transport/bits/BitStream.h"

namespace Quarro::Testing {

/// As a handler would get these bytes.
inline Network::PacketData Received(Transport::ByteView bytes)
{
    return Network::PacketData(Network::RakNet::BitStream(bytes, true));
}

inline Transport::ByteView BytesOf(const Network::PacketData& packet)
{
    return packet.GetNativeHandle()->Data();
}

/// The same digits without the blanks that make them legible.
inline std::string Hex(std::string_view spaced)
{
    return ToHex(FromHex(spaced));
}

} // namespace Quarro::Testing
