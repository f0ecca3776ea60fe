#pragma once

#include "client/network/PacketData.h"
#include "engine/base/Log.h"

#include <string>
#include <string_view>

namespace Quarro::Network {

/// Reads a payload and remembers whether it ran out, for messages whose missing fields must not be taken as zeros.
class CheckedReader {
public:
    /// The name is for the warning, and must outlive the reader.
    CheckedReader(PacketData& data, std::string_view name) : m_Data(data), m_Name(name) {}

    std::uint8_t Byte() { return Expect(1).ReadByte(); }
    std::int32_t Int32() { return Expect(4).ReadInt32(); }
    std::uint32_t UInt32() { return Expect(4).ReadUInt32(); }
    float Float() { return Expect(4).ReadFloat(); }
    /// Behind a 32-bit length. A length that makes no sense gives an empty text.
    std::string Text() { return Expect(4).ReadString<std::int32_t>(); }
    void SkipBytes(int count) { Expect(count).IgnoreBits(static_cast<std::size_t>(count) * 8); }

    /// Warns when it was not.
    bool WasWhole() const
    {
        if (m_RanOut)
            Log::Warning("Dropped {}: it was cut short", m_Name);
        return !m_RanOut;
    }

private:
    PacketData& Expect(int bytes)
    {
        m_RanOut = m_RanOut || m_Data.GetNumberOfUnreadBits() < bytes * 8;
        return m_Data;
    }

    PacketData& m_Data;
    std::string_view m_Name;
    bool m_RanOut = false;
};

} // namespace Quarro::Network
