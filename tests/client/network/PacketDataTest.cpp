/*
 * Checks how packet fields are written and read bit by bit, and how text passes between UTF-8 and
 * code page 1251. The bytes come from PacketData itself, from hexadecimal or from the sandbox
 * server's payload, and are read back as a handler would read them.
 */
#include "client/network/protocol/CodePage1251.h"
#include "sandbox/server/wire/Payload.h"
#include "sandbox/server/wire/WireText.h"
#include "tests/client/network/Payloads.h"

#include <gmock/gmock.h>

namespace Quarro::Network {
namespace {

using namespace Testing;

TEST(PacketData, FieldsFollowEachOtherBitByBit)
{
    PacketData packet(RPC_CustomType::AudioData, Transport::Bytes{0xAA});
    packet.Write("Я");
    packet.Write<std::uint8_t>("abc");
    packet.Write(true);
    packet.Write(std::uint16_t{0xFFFF});
    packet.WriteBits(0x05, 3);
    // The last 20 bits are one for true, sixteen ones and 101, filled up with zeros to ffffd0.
    EXPECT_EQ(ToHex(BytesOf(packet)), Hex("d7 0003 aa 00000001df 03616263 ffffd0"));

    PacketData read = Received(BytesOf(packet));
    read.IgnoreBits(32);
    EXPECT_EQ(read.ReadString(), "Я");
    EXPECT_EQ(read.ReadString<std::uint8_t>(), "abc");
    EXPECT_TRUE(read.ReadBool());
    EXPECT_EQ(read.ReadUInt16(), 0xFFFF);
    // Seven bits are left, so this read and the next give zeros and must consume nothing, or the 5
    // would be lost.
    EXPECT_EQ(read.ReadInt32(), 0);
    EXPECT_EQ(read.ReadBits(12), Transport::Bytes(2, 0));
    EXPECT_EQ(read.ReadByte(3), 5);
}

TEST(PacketData, ATimestampBeforeTheIdIsSkipped)
{
    // One byte, eight of timestamp, the id cf and two of payload make the length of 12.
    const Transport::Bytes bytes = FromHex("1b 0102030405060708 cf 0007");
    PacketType type{};
    PacketData data(RakNet::Packet({.data = bytes.data(), .length = 12}), type, false);
    EXPECT_EQ(type, PacketType::ID_PLAYER_SYNC);
    EXPECT_EQ(data.ReadUInt16(), 7);
}

TEST(PacketData, TextIsCutToWhatItsPrefixCanCount)
{
    std::string text;
    for (int count = 0; count < 300; ++count)
        text += "ж";
    PacketData packet = PacketData::Create();
    packet.Write<std::uint8_t>(text);
    // One byte of length and 255 letters, which take one byte each here but two in UTF-8.
    EXPECT_EQ(BytesOf(packet).size(), 256U);
    EXPECT_EQ(Received(BytesOf(packet)).ReadString<std::uint8_t>(), text.substr(0, 2 * 255));
}

TEST(PacketData, ALengthThatCannotBeTrueEndsThePayload)
{
    // Lengths that are negative, huge, and one more than the two bytes present.
    for (const char* hex : {"ffffffff 6162", "7fffffff 6162", "00000003 6162"}) {
        PacketData data = Received(FromHex(hex));
        EXPECT_EQ(data.ReadString(), "") << hex;
        EXPECT_EQ(data.GetNumberOfUnreadBits(), 0) << hex;
    }
}

TEST(PacketData, ACompressedStringIsBoundedButConsumedWhole)
{
    Sandbox::Server::Payload payload;
    payload.PackedText("Привет").PackedText(std::string("ab\0cd", 5)).U8(9);
    PacketData data = Received(payload.Bits().Data());
    // A limit of 4 leaves room for three letters and a terminator.
    EXPECT_EQ(data.DecodeString(4), "При");
    EXPECT_EQ(data.DecodeString(4096), "ab");
    EXPECT_EQ(data.ReadByte(), 9);
}

TEST(PacketData, AVectorTooShortToHaveADirectionCarriesNone)
{
    // The first vector is a length of about 0.00001 with no components behind it. The second has
    // length 2, and its components map 0 to -1 and ffff to 1.
    PacketData data = Received(FromHex("3727c5ac  40000000 ffff 0000 7fff"));
    Vec3 vector(1.0f);
    data.ReadCompressedVector(vector.x, vector.y, vector.z);
    EXPECT_EQ(vector, Vec3());
    data.ReadCompressedVector(vector.x, vector.y, vector.z);
    EXPECT_EQ(vector, Vec3(2.0f, -2.0f, 2.0f * (32767 / 32767.5f - 1.0f)));
}

TEST(CodePage1251, AgreesWithTheSystemOnEveryByteAndMarksWhatItLacks)
{
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string expected = value == 0x98 ? "\u0098" : Sandbox::Server::FromWireText(byte);
        EXPECT_EQ(CodePage1251::Decode(byte), expected) << value;
        EXPECT_EQ(CodePage1251::Encode(expected), byte) << value;
    }
    // A character that the page lacks becomes one question mark however many bytes it has, and so
    // does a broken byte.
    EXPECT_EQ(CodePage1251::Encode("é😀\xFFz"), "???z");
}

} // namespace
} // namespace Quarro::Network
