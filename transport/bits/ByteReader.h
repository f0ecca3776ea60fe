#pragma once

#include "transport/Address.h"
#include "transport/Bytes.h"
#include "transport/Time.h"

#include <algorithm>

namespace Quarro::Transport {

/// Reads the protocol's own headers, which are all whole bytes. A read past the end gives zeros and marks the reader
/// as failed for good, so that a parser checks once, after its last field.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_Rest(bytes) {}

    bool Failed() const { return m_Failed; }
    ByteView Rest() const { return m_Rest; }

    ByteView Take(std::size_t count)
    {
        m_Failed = m_Failed || count > m_Rest.size();
        const ByteView taken = m_Failed ? ByteView() : m_Rest.first(count);
        m_Rest = m_Rest.subspan(std::min(count, m_Rest.size()));
        return taken;
    }

    std::uint8_t U8() { return BigEndian<std::uint8_t>(); }
    std::uint16_t U16() { return BigEndian<std::uint16_t>(); }
    std::uint32_t U32() { return BigEndian<std::uint32_t>(); }
    std::uint64_t U64() { return BigEndian<std::uint64_t>(); }
    Millis Time() { return Millis(static_cast<Millis::rep>(U64())); }

    /// The one little-endian field.
    std::uint32_t U24()
    {
        const ByteView bytes = Take(3);
        return bytes.empty() ? 0 : static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16);
    }

    Address ReadAddress()
    {
        Take(1); // The IP version.
        const std::uint32_t ip = ~U32();
        return {ip, U16()};
    }

private:
    template <class T>
    T BigEndian()
    {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Take(sizeof(T)))
            value = value << 8 | byte;
        return static_cast<T>(value);
    }

    ByteView m_Rest;
    bool m_Failed = false;
};

} // namespace Quarro::Transport
