/*
 * Writes the fields of a message one after another into a bit stream. Each method returns the
 * payload itself, so the order of the chain is the order on the wire, and nothing marks where one
 * field ends.
 */
#include "sandbox/server/wire/Payload.h"

#include "sandbox/server/wire/WireText.h"
#include "transport/bits/Compressed.h"

namespace Quarro::Sandbox::Server {

Payload& Payload::Bit(bool value)
{
    m_Bits.WriteBool(value);
    return *this;
}

Payload& Payload::U8(std::uint8_t value)
{
    m_Bits.WriteU8(value);
    return *this;
}

Payload& Payload::U16(std::uint16_t value)
{
    m_Bits.WriteU16(value);
    return *this;
}

Payload& Payload::I32(std::int32_t value)
{
    m_Bits.WriteI32(value);
    return *this;
}

Payload& Payload::U32(std::uint32_t value)
{
    m_Bits.WriteU32(value);
    return *this;
}

Payload& Payload::Float(float value)
{
    m_Bits.WriteFloat(value);
    return *this;
}

// Takes a count of bits, so 21 bytes are asked for as 168.
Payload& Payload::Zeros(std::size_t bits)
{
    m_Bits.WriteBits(Transport::Bytes(Transport::BytesFor(bits)), bits);
    return *this;
}

Payload& Payload::Raw(Transport::ByteView bytes)
{
    m_Bits.WriteBytes(bytes);
    return *this;
}

Payload& Payload::Vector(const Vec3& vector)
{
    return Float(vector.x).Float(vector.y).Float(vector.z);
}

// Written part by part with w first, whatever order the quaternion has in memory.
Payload& Payload::Rotation(const Quat& rotation)
{
    return Float(rotation.w).Float(rotation.x).Float(rotation.y).Float(rotation.z);
}

Payload& Payload::PackedVector(const Vec3& vector)
{
    Transport::WriteVector(m_Bits, {vector.x, vector.y, vector.z});
    return *this;
}

Payload& Payload::PackedRotation(const Quat& rotation)
{
    Transport::WriteNormQuat(m_Bits, {rotation.w, rotation.x, rotation.y, rotation.z});
    return *this;
}

Payload& Payload::ShortText(std::string_view text)
{
    // Cut after the conversion, so the limit of 255 counts bytes as sent. Code page 1251 has one
    // byte to a character, so no character is split.
    const std::string bytes = ToWireText(text).substr(0, UINT8_MAX);
    return U8(static_cast<std::uint8_t>(bytes.size())).Characters(bytes);
}

Payload& Payload::LongText(std::string_view text)
{
    const std::string bytes = ToWireText(text);
    return I32(static_cast<std::int32_t>(bytes.size())).Characters(bytes);
}

Payload& Payload::PackedText(std::string_view text)
{
    Transport::WriteString(m_Bits, ToWireText(text));
    return *this;
}

// Writes no length, so the caller has to send it first.
Payload& Payload::Characters(std::string_view bytes)
{
    return Raw({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

} // namespace Quarro::Sandbox::Server
