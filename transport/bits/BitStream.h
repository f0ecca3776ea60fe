#pragma once

#include "transport/Bytes.h"

namespace Quarro::Transport {

/// A string of bits, written at its end and read from a cursor. Bits fill each byte from the top, values are
/// big-endian, and nothing is aligned unless asked for.
///
/// A read that lacks bits returns false, consumes nothing and leaves its argument alone.
class BitStream {
public:
    BitStream() = default;
    /// Reads `bytes` in place, so they must outlive the stream. The first write takes a copy.
    explicit BitStream(ByteView bytes) { View(bytes); }

    /// Start over, keeping the memory: empty, over someone else's bytes, or with a copy of them.
    void Clear();
    void View(ByteView bytes);
    void Copy(ByteView bytes);

    /// Everything written, the last byte padded with zeros.
    ByteView Data() const { return m_View.empty() ? ByteView(m_Owned) : m_View; }
    std::size_t BitCount() const { return m_BitCount; }
    std::size_t UnreadBits() const { return m_BitCount - m_Cursor; }

    void WriteBool(bool value) { WriteUnsigned(value ? 1 : 0, 1); }
    void WriteU8(std::uint8_t value) { WriteUnsigned(value, 8); }
    void WriteU16(std::uint16_t value) { WriteUnsigned(value, 16); }
    void WriteU32(std::uint32_t value) { WriteUnsigned(value, 32); }
    void WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
    void WriteFloat(float value);
    /// The low `bits` (at most 32) of the value.
    void WriteUnsigned(std::uint32_t value, unsigned bits);
    void WriteBytes(ByteView bytes);
    /// Whole bytes in order, then the low bits of the next. Writes no more than `source` holds.
    void WriteBits(ByteView source, std::size_t bits);
    /// Every bit of another stream, whatever has been read from it.
    void WriteStream(const BitStream& source);
    void AlignWrite();

    bool ReadBool(bool& value) { return ReadAs(value, 1); }
    bool ReadU8(std::uint8_t& value) { return ReadAs(value, 8); }
    bool ReadU16(std::uint16_t& value) { return ReadAs(value, 16); }
    bool ReadU32(std::uint32_t& value) { return ReadUnsigned(value, 32); }
    bool ReadI32(std::int32_t& value) { return ReadAs(value, 32); }
    bool ReadFloat(float& value);
    bool ReadUnsigned(std::uint32_t& value, unsigned bits);
    /// The reverse of `WriteBits`. Reading no bits fails, and so does reading more than `target` holds.
    bool ReadBits(std::span<std::uint8_t> target, std::size_t bits);
    /// Stops at the end of the stream.
    void Skip(std::size_t bits);
    void AlignRead() { Skip((8 - m_Cursor % 8) % 8); }

private:
    template <class T>
    bool ReadAs(T& value, unsigned bits)
    {
        std::uint32_t raw = 0;
        if (!ReadUnsigned(raw, bits))
            return false;
        value = static_cast<T>(raw);
        return true;
    }

    void TakeOwnership();
    std::uint32_t Take(unsigned bits);

    Bytes m_Owned;
    ByteView m_View;
    std::size_t m_BitCount = 0;
    std::size_t m_Cursor = 0;
};

} // namespace Quarro::Transport
