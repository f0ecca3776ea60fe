#pragma once

#include "engine/base/Math.h"
#include "transport/bits/BitStream.h"

#include <string_view>

namespace Quarro::Sandbox::Server {

/// The fields of a message to a client, written as one chain: `Payload().U16(id).Vector(position).Float(heading)`.
class Payload {
public:
    Payload& Bit(bool value);
    Payload& U8(std::uint8_t value);
    Payload& U16(std::uint16_t value);
    Payload& I32(std::int32_t value);
    Payload& U32(std::uint32_t value);
    Payload& Float(float value);
    Payload& Zeros(std::size_t bits);
    Payload& Raw(Transport::ByteView bytes);

    /// x, y, z as they are.
    Payload& Vector(const Vec3& vector);
    /// w, x, y, z as they are.
    Payload& Rotation(const Quat& rotation);
    Payload& PackedVector(const Vec3& vector);
    Payload& PackedRotation(const Quat& rotation);

    /// UTF-8, sent in code page 1251: behind one byte (cut to fit), behind four, or compressed.
    Payload& ShortText(std::string_view text);
    Payload& LongText(std::string_view text);
    Payload& PackedText(std::string_view text);

    const Transport::BitStream& Bits() const { return m_Bits; }

private:
    Payload& Characters(std::string_view bytes);

    Transport::BitStream m_Bits;
};

} // namespace Quarro::Sandbox::Server
