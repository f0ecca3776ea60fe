#pragma once

#include "transport/Address.h"
#include "transport/Bytes.h"
#include "transport/Time.h"

namespace Quarro::Transport {

inline constexpr std::size_t AddressSize = 7;

/// Appends the protocol's own headers to anything with a `push_back`: the counterpart of `ByteReader`.
template <class Target = Bytes>
class ByteWriter {
public:
    explicit ByteWriter(Target& target) : m_Target(target) {}

    void Append(ByteView bytes) { m_Target.insert(m_Target.end(), bytes.begin(), bytes.end()); }

    void U8(std::uint8_t value) { m_Target.push_back(value); }
    void U16(std::uint16_t value) { BigEndian(value); }
    void U32(std::uint32_t value) { BigEndian(value); }
    void U64(std::uint64_t value) { BigEndian(value); }
    void Time(Millis time) { U64(static_cast<std::uint64_t>(time.count())); }

    /// The one little-endian field.
    void U24(std::uint32_t value)
    {
        for (const int shift : {0, 8, 16})
            U8(static_cast<std::uint8_t>(value >> shift));
    }

    void WriteAddress(Address address)
    {
        constexpr std::uint8_t IpVersion = 4;
        U8(IpVersion);
        U32(~address.Ip);
        U16(address.Port);
    }

private:
    template <class T>
    void BigEndian(T value)
    {
        for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
            U8(static_cast<std::uint8_t>(value >> shift));
    }

    Target& m_Target;
};

} // namespace Quarro::Transport
