#pragma once

#include "client/network/protocol/PacketType.h"
#include "client/network/protocol/RPC_CustomType.h"
#include "client/network/raknet/BitStream.h"
#include "client/network/raknet/Packet.h"
#include "engine/base/Math.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Network {

/// Reads every payload and builds every message. Fields follow each other bit by bit, never aligned. A read past the
/// end gives zero and the reader goes on; the forms with an out value also tell whether it was there.
///
/// It is passed by reference, so that all who read share one position. One over received data is valid only while that
/// is being dispatched. Function arguments are evaluated in no fixed order: read into named locals or inside braces.
class PacketData {
public:
    /// Over a received packet, positioned after its id, which is stored in `type`.
    PacketData(const RakNet::Packet& packet, PacketType& type, bool isCopyData);
    /// Over an RPC's payload.
    explicit PacketData(RakNet::BitStream stream) : m_BitStream(std::move(stream)) {}

    /// A packet to send, so far holding its id.
    explicit PacketData(PacketType type);
    /// A custom RPC to send, so far holding its header and `data`.
    explicit PacketData(RPC_CustomType type, std::span<const std::uint8_t> data = {});
    /// The empty payload of a classic RPC to send.
    static PacketData Create() { return PacketData(RakNet::BitStream()); }
    /// Drops the contents and starts an empty payload.
    void CreateBitStream() { m_BitStream = RakNet::BitStream(); }

    bool ReadBool();
    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadFloat();

    bool ReadBool(bool& data) { return m_BitStream.ReadBool(data); }
    bool ReadByte(std::uint8_t& data) { return m_BitStream.ReadByte(data); }
    bool ReadUInt16(std::uint16_t& data) { return m_BitStream.ReadUInt16(data); }
    bool ReadInt32(std::int32_t& data) { return m_BitStream.ReadInt32(data); }
    bool ReadUInt32(std::uint32_t& data) { return m_BitStream.ReadUInt32(data); }
    bool ReadFloat(float& data) { return m_BitStream.ReadFloat(data); }

    /// A field of at most 8 bits.
    std::uint8_t ReadByte(int bitsLength);
    /// These two always give as many bytes as asked for, so check a length from the wire against the unread bits first.
    std::vector<std::uint8_t> ReadBytes(std::size_t length) { return ReadBits(length * 8); }
    std::vector<std::uint8_t> ReadBits(std::size_t length);

    /// Text behind its length, an `std::int32_t` or an `std::uint8_t`. A length that cannot be true gives empty text
    /// and ends the payload.
    template <class Prefix = std::int32_t>
    std::string ReadString()
    {
        return ReadText(std::same_as<Prefix, std::uint8_t> ? ReadByte() : ReadInt32());
    }

    template <class Prefix = std::int32_t>
    bool ReadString(std::string& data)
    {
        data = ReadString<Prefix>();
        return true;
    }

    /// A compressed string, cut to one character less than the bound.
    std::string DecodeString(std::int32_t maxCharsToWrite);

    /// Three floats in the server's axes, as a vector in the engine's.
    Vec3 ReadVector3();
    /// In the order of the wire. Always true.
    bool ReadCompressedVector(float& x, float& y, float& z);
    bool ReadNormQuat(float& w, float& x, float& y, float& z) { return m_BitStream.ReadNormQuat(w, x, y, z); }
    void IgnoreBits(std::size_t numberOfBits) { m_BitStream.IgnoreBits(numberOfBits); }

    void Write(bool value) { m_BitStream.Write(value); }
    void Write(char value) { m_BitStream.Write(value); }
    void Write(std::uint8_t value) { m_BitStream.Write(value); }
    void Write(std::uint16_t value) { m_BitStream.Write(value); }
    void Write(std::int32_t value) { m_BitStream.Write(value); }
    void Write(std::uint32_t value) { m_BitStream.Write(value); }
    void Write(float value) { m_BitStream.Write(value); }

    /// Text behind its length. Behind one byte (`std::uint8_t` or `char`) it is cut to 255 characters.
    template <class Prefix = std::int32_t>
    void Write(std::string_view text)
    {
        WriteText(text, sizeof(Prefix) == 1);
    }

    /// Without this, a literal would be written as a bool.
    void Write(const char* text) { Write(std::string_view(text)); }

    /// A vector in the engine's axes, as three floats in the server's.
    void WriteVector3(const Vec3& vector);
    void WriteBytes(std::span<const std::uint8_t> data) { m_BitStream.Write(data, data.size() * 8); }
    void WriteBits(std::span<const std::uint8_t> data, std::size_t length) { m_BitStream.Write(data, length); }
    void WriteBits(std::uint8_t data, std::size_t length) { m_BitStream.Write({&data, 1}, length); }

    std::int32_t GetNumberOfUnreadBits() const { return m_BitStream.GetNumberOfUnreadBits(); }
    std::int32_t GetNumberOfBitsUsed() const { return m_BitStream.GetNumberOfBitsUsed(); }
    RakNet::Native::Stream* GetNativeHandle() const { return m_BitStream.GetNativeHandle(); }

private:
    template <class T>
    T ReadOrZero(bool (RakNet::BitStream::*read)(T&));

    std::string ReadText(std::int32_t length);
    void WriteText(std::string_view text, bool hasBytePrefix);

    RakNet::BitStream m_BitStream;
};

} // namespace Quarro::Network
