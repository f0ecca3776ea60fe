/*
 * Implements the bit stream half of the native interface as thin calls on the transport's stream.
 * Creating a stream takes a cleared one from a small pool when there is one, and destroying it
 * puts it back there, so a handle must not be used after it is destroyed. The pool has no lock and
 * relies on the interface being used from one thread.
 */
#include "client/network/raknet/Native.h"
#include "transport/bits/Compressed.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Quarro::Network::RakNet::Native {
namespace {

/// More than are ever alive at once: a packet being dispatched and the few that its handler sends.
constexpr std::size_t MostSpares = 8;

// Built on first use, and it owns its streams, so those still in it are freed at exit.
std::vector<std::unique_ptr<Stream>>& Spares()
{
    static std::vector<std::unique_ptr<Stream>> spares;
    return spares;
}

} // namespace

Stream* CreateBitStream()
{
    auto& spares = Spares();
    if (spares.empty())
        return new Stream;

    // Ownership must be released before the pop, which would otherwise delete the stream being
    // handed out.
    Stream* stream = spares.back().release();
    spares.pop_back();
    return stream;
}

Stream* CreateBitStreamWithData(std::span<const std::uint8_t> data, bool isCopyData)
{
    Stream* stream = CreateBitStream();
    // A view refers to the caller's bytes, while a copy is independent of them.
    if (isCopyData)
        stream->Copy(data);
    else
        stream->View(data);
    return stream;
}

void DestroyBitStream(Stream* stream)
{
    // Takes ownership first, so a stream that finds the pool full is deleted on return. The handle
    // must not be null.
    std::unique_ptr<Stream> owned(stream);
    // Cleared before pooling, because creation hands a spare out as it is and promises an empty
    // stream.
    owned->Clear();
    if (Spares().size() < MostSpares)
        Spares().push_back(std::move(owned));
}

void BS_WriteBool(Stream* stream, bool value)
{
    stream->WriteBool(value);
}

void BS_WriteChar(Stream* stream, char value)
{
    // The cast keeps the eight bits: a char of -1 goes out as 255.
    stream->WriteU8(static_cast<std::uint8_t>(value));
}

void BS_WriteByte(Stream* stream, std::uint8_t value)
{
    stream->WriteU8(value);
}

void BS_WriteUInt16(Stream* stream, std::uint16_t value)
{
    stream->WriteU16(value);
}

void BS_WriteInt32(Stream* stream, std::int32_t value)
{
    stream->WriteI32(value);
}

void BS_WriteUInt32(Stream* stream, std::uint32_t value)
{
    stream->WriteU32(value);
}

void BS_WriteFloat(Stream* stream, float value)
{
    stream->WriteFloat(value);
}

void BS_WriteBits(Stream* stream, std::span<const std::uint8_t> data, std::size_t numberOfBits)
{
    stream->WriteBits(data, numberOfBits);
}

bool BS_ReadBool(Stream* stream, bool& value)
{
    return stream->ReadBool(value);
}

bool BS_ReadByte(Stream* stream, std::uint8_t& value)
{
    return stream->ReadU8(value);
}

bool BS_ReadUInt16(Stream* stream, std::uint16_t& value)
{
    return stream->ReadU16(value);
}

bool BS_ReadInt32(Stream* stream, std::int32_t& value)
{
    return stream->ReadI32(value);
}

bool BS_ReadUInt32(Stream* stream, std::uint32_t& value)
{
    return stream->ReadU32(value);
}

bool BS_ReadFloat(Stream* stream, float& value)
{
    return stream->ReadFloat(value);
}

bool BS_ReadBits(Stream* stream, std::span<std::uint8_t> data, std::size_t numberOfBits)
{
    return stream->ReadBits(data, numberOfBits);
}

bool BS_ReadNormQuat(Stream* stream, float& w, float& x, float& y, float& z)
{
    // The result is assigned as a whole in the order w, x, y, z, and only on success, so a failed
    // read leaves all four outputs untouched.
    const auto rotation = Transport::ReadNormQuat(*stream);
    if (rotation)
        std::tie(w, x, y, z) = std::tuple_cat(*rotation);
    return rotation.has_value();
}

bool BS_ReadVector(Stream* stream, float& x, float& y, float& z)
{
    const auto vector = Transport::ReadVector(*stream);
    if (vector)
        std::tie(x, y, z) = std::tuple_cat(*vector);
    return vector.has_value();
}

void BS_IgnoreBits(Stream* stream, std::size_t numberOfBits)
{
    stream->Skip(numberOfBits);
}

void BS_DecodeString(std::string& output, std::int32_t maxCharsToWrite, Stream* stream)
{
    // Leaves room for the terminator: a bound of 33 allows 32 bytes. A bound of 1, 0 or less
    // allows none, and the check keeps a negative one from wrapping to a huge size.
    output = Transport::ReadString(*stream, maxCharsToWrite > 0 ? static_cast<std::size_t>(maxCharsToWrite - 1) : 0);
}

std::int32_t BS_GetNumberOfUnreadBits(const Stream* stream)
{
    return static_cast<std::int32_t>(stream->UnreadBits());
}

std::int32_t BS_GetNumberOfBitsUsed(const Stream* stream)
{
    return static_cast<std::int32_t>(stream->BitCount());
}

} // namespace Quarro::Network::RakNet::Native
