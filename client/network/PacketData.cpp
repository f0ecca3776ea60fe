/*
 * Turns typed fields into bits and back on top of one `BitStream`, whose position moves on with
 * each read. Text crosses the wire in code page 1251 and is converted here, and vectors change
 * their axis order here, so callers deal with neither. The single-value reads go through one
 * helper that yields zero at the end of the data, while text checks its length against what is
 * left before it reads. Reads and writes of a message must follow the same order and widths, since
 * nothing in the stream marks where a field begins.
 */
#include "client/network/PacketData.h"

#include "client/network/protocol/CodePage1251.h"

#include <limits>

namespace Quarro::Network {
namespace {

constexpr std::size_t TimestampBits = 64;
constexpr std::size_t LongestBytePrefixedText = std::numeric_limits<std::uint8_t>::max();

/// A compressed vector no longer than this is zero, and has no direction on the wire.
constexpr float ShortestVector = 0.00001f;
// Maps 16 bits onto -1 to 1: 0 gives -1, and 65535 / 32767.5 - 1 gives 1.
constexpr float HalfDirectionRange = 32767.5f;

} // namespace

PacketData::PacketData(const RakNet::Packet& packet, PacketType& type, bool isCopyData)
    : m_BitStream(packet.Data(), isCopyData)
{
    type = PacketType{ReadByte()};
    // A timestamped packet begins with a marker in place of its id. The marker takes bits 0 to 7
    // and the time bits 8 to 71, so the real id is read from bit 72.
    if (type == PacketType::ID_TIMESTAMP) {
        IgnoreBits(TimestampBits);
        type = PacketType{ReadByte()};
    }
}

PacketData::PacketData(PacketType type)
{
    Write(static_cast<std::uint8_t>(type));
}

PacketData::PacketData(RPC_CustomType type, std::span<const std::uint8_t> data) : PacketData(PacketType::ID_CUSTOM_RPC)
{
    Write(static_cast<std::uint16_t>(type));
    WriteBytes(data);
}

// Drops the result of the read, so a missing field cannot be told from a real zero. The definition
// can stay in this file because only the reads below use it.
template <class T>
T PacketData::ReadOrZero(bool (RakNet::BitStream::*read)(T&))
{
    T value{};
    (m_BitStream.*read)(value);
    return value;
}

bool PacketData::ReadBool()
{
    return ReadOrZero(&RakNet::BitStream::ReadBool);
}

std::uint8_t PacketData::ReadByte()
{
    return ReadOrZero(&RakNet::BitStream::ReadByte);
}

std::uint16_t PacketData::ReadUInt16()
{
    return ReadOrZero(&RakNet::BitStream::ReadUInt16);
}

std::int32_t PacketData::ReadInt32()
{
    return ReadOrZero(&RakNet::BitStream::ReadInt32);
}

std::uint32_t PacketData::ReadUInt32()
{
    return ReadOrZero(&RakNet::BitStream::ReadUInt32);
}

float PacketData::ReadFloat()
{
    return ReadOrZero(&RakNet::BitStream::ReadFloat);
}

std::uint8_t PacketData::ReadByte(int bitsLength)
{
    // Without the test, zero bits would give an empty vector, and `front()` on that is undefined.
    // Above 8 bits the extra ones would be consumed but lost.
    return bitsLength > 0 ? ReadBits(static_cast<std::size_t>(bitsLength)).front() : 0;
}

std::vector<std::uint8_t> PacketData::ReadBits(std::size_t length)
{
    std::vector<std::uint8_t> data;
    m_BitStream.ReadBits(data, length);
    return data;
}

std::string PacketData::ReadText(std::int32_t length)
{
    const std::int32_t unreadBits = GetNumberOfUnreadBits();
    // Dividing the unread bits avoids the overflow that multiplying a huge length could cause.
    // With 20 bits left, 2 bytes fit and a length of 3 is rejected.
    if (length < 0 || length > unreadBits / 8) {
        // Skipping the rest makes later reads give zeros, not values taken from the middle of a
        // broken text.
        IgnoreBits(static_cast<std::size_t>(unreadBits));
        return {};
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(static_cast<std::size_t>(length));
    return CodePage1251::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string PacketData::DecodeString(std::int32_t maxCharsToWrite)
{
    std::string bytes;
    m_BitStream.DecodeString(bytes, maxCharsToWrite);
    // Cuts at the first zero byte. If there is none, `find` gives `npos` and `substr` keeps the
    // whole text.
    return CodePage1251::Decode(std::string_view(bytes).substr(0, bytes.find('\0')));
}

Vec3 PacketData::ReadVector3()
{
    Vec3 vector;
    // The wire's second float is the engine's z and its third is y: 1, 2, 3 becomes x = 1, y = 3,
    // z = 2.
    vector.x = ReadFloat();
    vector.z = ReadFloat();
    vector.y = ReadFloat();
    return vector;
}

bool PacketData::ReadCompressedVector(float& x, float& y, float& z)
{
    const float magnitude = ReadFloat();
    for (float* component : {&x, &y, &z}) {
        *component = 0.0f;
        // Tested for each component because a vector that is too short has no direction fields,
        // and reading them would eat into the next field. With a magnitude of 10, a raw 0 gives
        // -10 and 65535 gives 10.
        if (magnitude > ShortestVector)
            *component = magnitude * (static_cast<float>(ReadUInt16()) / HalfDirectionRange - 1.0f);
    }
    return true;
}

void PacketData::WriteText(std::string_view text, bool hasBytePrefix)
{
    std::string bytes = CodePage1251::Encode(text);
    if (hasBytePrefix) {
        // The cut is made after encoding, so the limit counts bytes on the wire, and before the
        // length is written, so that the two agree.
        bytes.resize(std::min(bytes.size(), LongestBytePrefixedText));
        Write(static_cast<std::uint8_t>(bytes.size()));
    } else {
        Write(static_cast<std::int32_t>(bytes.size()));
    }
    WriteBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void PacketData::WriteVector3(const Vec3& vector)
{
    // The same swap of y and z as in `ReadVector3`, so a vector written here reads back unchanged.
    Write(vector.x);
    Write(vector.z);
    Write(vector.y);
}

} // namespace Quarro::Network
