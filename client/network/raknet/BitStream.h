/*
 * Wraps a native stream handle in a class that destroys it when it is owned and leaves it alone
 * when it is borrowed. Reads and writes pass straight through to the flat native functions, and
 * reads advance a position kept in the native stream, so they must follow the order in which the
 * fields were written. Ownership moves with the object; there is no copying.
 */
#pragma once

#include "client/network/raknet/Native.h"

#include <utility>
#include <vector>

namespace Quarro::Network::RakNet {

/// One native bit stream, owned or borrowed. A read that lacks bits returns false and leaves its out value alone.
class BitStream {
public:
    /// An empty stream for writing.
    BitStream() : m_NativeBitStream(Native::CreateBitStream()) {}
    /// Borrows a stream, such as an RPC's payload.
    explicit BitStream(Native::Stream* stream) : m_NativeBitStream(stream), m_NeedDispose(false) {}
    /// A stream for reading. Unless they are copied, the bytes must outlive it.
    BitStream(std::span<const std::uint8_t> data, bool isCopyData)
        : m_NativeBitStream(Native::CreateBitStreamWithData(data, isCopyData))
    {}

    // The source is left with a null handle and nothing to dispose of, so the native stream is
    // destroyed once. Declaring this move also removes the implicit copy constructor.
    BitStream(BitStream&& other) noexcept
        : m_NativeBitStream(std::exchange(other.m_NativeBitStream, nullptr)),
          m_NeedDispose(std::exchange(other.m_NeedDispose, false))
    {}

    // The argument is taken by value, so it is already moved from. After the swap it carries the
    // old handle away and disposes of it, if owned, on its own destruction.
    BitStream& operator=(BitStream other) noexcept
    {
        std::swap(m_NativeBitStream, other.m_NativeBitStream);
        std::swap(m_NeedDispose, other.m_NeedDispose);
        return *this;
    }

    ~BitStream()
    {
        if (m_NeedDispose)
            Native::DestroyBitStream(m_NativeBitStream);
    }

    Native::Stream* GetNativeHandle() const { return m_NativeBitStream; }

    // The argument's type picks the width on the wire: a plain literal 1 takes 32 bits, while a
    // `std::uint8_t` takes 8. Cast to the field's type when it differs.
    void Write(bool value) { Native::BS_WriteBool(m_NativeBitStream, value); }
    void Write(char value) { Native::BS_WriteChar(m_NativeBitStream, value); }
    void Write(std::uint8_t value) { Native::BS_WriteByte(m_NativeBitStream, value); }
    void Write(std::uint16_t value) { Native::BS_WriteUInt16(m_NativeBitStream, value); }
    void Write(std::int32_t value) { Native::BS_WriteInt32(m_NativeBitStream, value); }
    void Write(std::uint32_t value) { Native::BS_WriteUInt32(m_NativeBitStream, value); }
    void Write(float value) { Native::BS_WriteFloat(m_NativeBitStream, value); }
    void Write(std::span<const std::uint8_t> data, std::size_t bits)
    {
        Native::BS_WriteBits(m_NativeBitStream, data, bits);
    }

    bool ReadBool(bool& value) { return Native::BS_ReadBool(m_NativeBitStream, value); }
    bool ReadByte(std::uint8_t& value) { return Native::BS_ReadByte(m_NativeBitStream, value); }
    bool ReadUInt16(std::uint16_t& value) { return Native::BS_ReadUInt16(m_NativeBitStream, value); }
    bool ReadInt32(std::int32_t& value) { return Native::BS_ReadInt32(m_NativeBitStream, value); }
    bool ReadUInt32(std::uint32_t& value) { return Native::BS_ReadUInt32(m_NativeBitStream, value); }
    bool ReadFloat(float& value) { return Native::BS_ReadFloat(m_NativeBitStream, value); }
    bool ReadVector(float& x, float& y, float& z) { return Native::BS_ReadVector(m_NativeBitStream, x, y, z); }

    bool ReadNormQuat(float& w, float& x, float& y, float& z)
    {
        return Native::BS_ReadNormQuat(m_NativeBitStream, w, x, y, z);
    }

    /// Sizes `data` for the bits, and leaves it all zeros when they are not there.
    bool ReadBits(std::vector<std::uint8_t>& data, std::size_t bits)
    {
        // Rounds up to whole bytes: 12 bits need (12 + 7) / 8 = 2 bytes. The old contents are
        // always overwritten, even if the read then fails.
        data.assign((bits + 7) / 8, 0);
        return Native::BS_ReadBits(m_NativeBitStream, data, bits);
    }

    void DecodeString(std::string& output, std::int32_t maxCharsToWrite)
    {
        Native::BS_DecodeString(output, maxCharsToWrite, m_NativeBitStream);
    }

    void IgnoreBits(std::size_t numberOfBits) { Native::BS_IgnoreBits(m_NativeBitStream, numberOfBits); }
    std::int32_t GetNumberOfUnreadBits() const { return Native::BS_GetNumberOfUnreadBits(m_NativeBitStream); }
    std::int32_t GetNumberOfBitsUsed() const { return Native::BS_GetNumberOfBitsUsed(m_NativeBitStream); }

private:
    Native::Stream* m_NativeBitStream;
    // False for a borrowed or moved-from stream, whose handle this object must not destroy.
    bool m_NeedDispose = true;
};

} // namespace Quarro::Network::RakNet
