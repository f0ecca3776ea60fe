#pragma once

#include "engine/base/Math.h"
#include "transport/bits/BitStream.h"

#include <stdexcept>
#include <string>

namespace Quarro::Sandbox::Server {

/// A client's message is shorter than its layout, or holds a number that is not finite.
struct MalformedPayload : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the fields of a client's message, in place. Unlike the game it forgives nothing: each read may throw
/// `MalformedPayload`, and the realm then drops the message.
class PayloadReader {
public:
    explicit PayloadReader(Transport::ByteView bytes) : m_Bits(bytes) {}

    bool Bit() { return Unsigned(1) != 0; }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(8)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(16)); }
    std::int32_t I32() { return static_cast<std::int32_t>(Unsigned(32)); }
    std::uint32_t U32() { return Unsigned(32); }
    float Float();
    Vec3 Vector() { return {Float(), Float(), Float()}; }
    /// w, x, y, z.
    Quat Rotation() { return {Float(), Float(), Float(), Float()}; }

    /// As UTF-8, from behind a length of one byte or of four.
    std::string ShortText() { return Text(U8()); }
    std::string LongText() { return Text(U32()); }

    Transport::Bytes Raw(std::size_t count);
    std::size_t BytesLeft() const { return m_Bits.UnreadBits() / 8; }

private:
    std::uint32_t Unsigned(unsigned bits);
    std::string Text(std::size_t length);

    Transport::BitStream m_Bits;
};

} // namespace Quarro::Sandbox::Server
