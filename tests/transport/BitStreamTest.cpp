/*
 * Replays measured cases against BitStream and the codecs built on it, then checks the string
 * code, reads that run short, and signals. Each case names an operation, which the Replays table
 * maps to a function that writes the input and checks what reads back. The test around it then
 * compares the whole stream with the recorded bytes and bit count, so a replay function has to
 * leave its output in the stream and no bit unread.
 */
#include "tests/transport/Samples.h"
#include "transport/Signal.h"
#include "transport/bits/ByteReader.h"
#include "transport/bits/ByteWriter.h"
#include "transport/bits/Compressed.h"
#include "transport/bits/StringCode.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarro::Transport {
namespace {

using Testing::FromHex;
using Testing::ToHex;

std::string TextOf(const Json& hex)
{
    const Bytes bytes = FromHex(hex.get<std::string>());
    return {bytes.begin(), bytes.end()};
}

/// Each writes a measured case to a stream whose cursor is at its end, and checks what reads back.
using Replay = void (*)(BitStream& stream, const Json& input, const Json& read);

// The member functions are template arguments, so each instance is a plain function that fits the
// Replay pointer type.
template <class T, void (BitStream::*Write)(T), bool (BitStream::*Read)(T&)>
void ReplayPlain(BitStream& stream, const Json& input, const Json&)
{
    (stream.*Write)(input.get<T>());
    T value{};
    EXPECT_TRUE((stream.*Read)(value));
    EXPECT_EQ(value, input.get<T>());
}

template <unsigned Width>
void ReplayCompressed(BitStream& stream, const Json& input, const Json&)
{
    // Width counts bytes: 2 for the 16-bit case and 4 for the 32-bit one.
    WriteCompressed(stream, input, Width);
    EXPECT_EQ(ReadCompressed(stream, Width), input.get<std::uint32_t>());
}

// ByteWriter and ByteReader work on byte buffers, not on a BitStream. The value therefore makes
// its round trip in a buffer of its own, which is then copied to the stream so that the caller's
// comparison covers it too.
template <class T>
void ReplayHeaderField(BitStream& stream, T value, void (ByteWriter<>::*write)(T), T (ByteReader::*read)())
{
    Bytes bytes;
    (ByteWriter(bytes).*write)(value);
    EXPECT_EQ((ByteReader(bytes).*read)(), value);
    stream.AlignWrite();
    stream.WriteBytes(bytes);
    // The value was read from the buffer, so the copy in the stream is skipped to leave nothing
    // unread.
    stream.Skip(stream.UnreadBits());
}

void ReplayU24(BitStream& stream, const Json& input, const Json&)
{
    ReplayHeaderField<std::uint32_t>(stream, input, &ByteWriter<>::U24, &ByteReader::U24);
}

void ReplayU64(BitStream& stream, const Json& input, const Json&)
{
    // The samples hold 64-bit numbers as decimal text.
    ReplayHeaderField<std::uint64_t>(stream, std::stoull(input.get<std::string>()), &ByteWriter<>::U64,
                                     &ByteReader::U64);
}

void ReplayAddress(BitStream& stream, const Json& input, const Json&)
{
    const Address address = Address::Parse(input["ip"], input["port"]).value();
    ReplayHeaderField(stream, address, &ByteWriter<>::WriteAddress, &ByteReader::ReadAddress);
}

void ReplayAlign(BitStream& stream, const Json&, const Json&)
{
    // Both cursors have to move: padding that only the writer added would stay unread and fail the
    // caller's last check.
    stream.AlignWrite();
    stream.AlignRead();
}

void ReplayBits(BitStream& stream, const Json& input, const Json& read)
{
    stream.WriteBits(FromHex(input["hex"].get<std::string>()), input["count"]);
    Bytes bytes(BytesFor(input["count"]));
    EXPECT_TRUE(stream.ReadBits(bytes, input["count"]));
    EXPECT_EQ(ToHex(bytes), read.get<std::string>());
}

void ReplayVector(BitStream& stream, const Json& input, const Json& read)
{
    WriteVector(stream, input);
    // Compared with the recorded reading and not with the input, which the encoding need not
    // return exactly.
    EXPECT_THAT(ReadVector(stream).value(), testing::Pointwise(testing::FloatNear(1e-5f), read.get<WireVector>()));
}

void ReplayQuat(BitStream& stream, const Json& input, const Json& read)
{
    WriteNormQuat(stream, input);
    EXPECT_THAT(ReadNormQuat(stream).value(),
                testing::Pointwise(testing::FloatNear(1e-6f), read.get<WireQuaternion>()));
}

void ReplayString(BitStream& stream, const Json& input, const Json& read)
{
    WriteString(stream, TextOf(input["hex"]));
    // A sample buffer of 16 gives ReadString a limit of 15.
    EXPECT_EQ(ReadString(stream, input["buffer"].get<std::size_t>() - 1), TextOf(read));
}

void ReplaySignal(BitStream& stream, const Json& input, const Json& read)
{
    const Bytes source = FromHex(input["hex"].get<std::string>());
    BitStream payload;
    // Copies single bits, highest first, so the count need not fill whole bytes. Bit 9 comes from
    // source[1], shifted left by 1 and masked with 0x80, which is that byte's 0x40 bit.
    for (std::size_t bit = 0; bit < input["count"]; ++bit)
        payload.WriteBool((source[bit / 8] << bit % 8 & 0x80) != 0);
    WriteSignal(stream, input["slot"].get<std::string>(), payload);

    const Signal signal = ReadSignal(stream.Data()).value();
    EXPECT_EQ(signal.Slot, input["slot"].get<std::string>());
    EXPECT_EQ(ToHex(signal.Payload), read["hex"].get<std::string>());
    // ReadSignal parsed the stream's data directly and left the stream's own cursor where it was.
    stream.Skip(stream.UnreadBits());
}

// Keys are the operation names in the samples. A new kind of sample needs an entry here.
const std::map<std::string, Replay> Replays{
    {"bool", ReplayPlain<bool, &BitStream::WriteBool, &BitStream::ReadBool>},
    {"u8", ReplayPlain<std::uint8_t, &BitStream::WriteU8, &BitStream::ReadU8>},
    {"char", ReplayPlain<std::uint8_t, &BitStream::WriteU8, &BitStream::ReadU8>},
    {"u16", ReplayPlain<std::uint16_t, &BitStream::WriteU16, &BitStream::ReadU16>},
    {"i32", ReplayPlain<std::int32_t, &BitStream::WriteI32, &BitStream::ReadI32>},
    {"u32", ReplayPlain<std::uint32_t, &BitStream::WriteU32, &BitStream::ReadU32>},
    {"f32", ReplayPlain<float, &BitStream::WriteFloat, &BitStream::ReadFloat>},
    {"compressed_u16", ReplayCompressed<2>},
    {"compressed_u32", ReplayCompressed<4>},
    {"u24", ReplayU24},
    {"u64", ReplayU64},
    {"address", ReplayAddress},
    {"align", ReplayAlign},
    {"bits", ReplayBits},
    {"vector", ReplayVector},
    {"quat", ReplayQuat},
    {"string", ReplayString},
    {"rpc_signal", ReplaySignal},
};

TEST(BitStream, WritesAndReadsEveryMeasuredCase)
{
    const Json measured = Testing::LoadWireSample("vectors.json");
    // Without this, a sample file with no cases would pass without checking anything.
    ASSERT_FALSE(measured["cases"].empty());
    for (const Json& sample : measured["cases"]) {
        SCOPED_TRACE(sample.dump());
        BitStream stream;
        // The lead moves the operation off a byte boundary: "101" makes it begin at bit 3.
        for (const char bit : sample.value("lead", ""))
            stream.WriteBool(bit == '1');
        stream.Skip(stream.BitCount());

        // An operation that is not in the table makes at() throw, which fails the test instead of
        // passing over the case.
        Replays.at(sample["op"])(stream, sample["input"], sample.value("read", Json()));
        EXPECT_EQ(ToHex(stream.Data()), sample["hex"].get<std::string>());
        EXPECT_EQ(stream.BitCount(), sample["bits"].get<std::size_t>());
        EXPECT_EQ(stream.UnreadBits(), 0U);
    }
}

TEST(BitStream, KnowsTheMeasuredCodeOfEveryByte)
{
    const Json codes = Testing::LoadWireSample("string-code.json")["codes"];
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        const StringCode::Code code = StringCode::Of(static_cast<std::uint8_t>(byte));
        // Pads the code with zeros to its length, since leading zeros belong to it: bits 5 with
        // length 6 print as 000101.
        EXPECT_EQ(fmt::format("{:0{}b}", code.Bits, code.Length), codes[byte].get<std::string>());
        everyByte.push_back(static_cast<char>(byte));
    }

    BitStream stream;
    WriteString(stream, everyByte);
    // One text with all 256 values, the zero byte included, shows that the codes also decode when
    // they follow each other.
    EXPECT_EQ(ReadString(stream, 1000), everyByte);
}

TEST(BitStream, AReadThatLacksBitsChangesNothing)
{
    const Bytes bytes{0xAB, 0xCD, 0xEF};
    BitStream stream(bytes);
    std::uint32_t number = 7;
    Bytes raw(4, 9);
    EXPECT_FALSE(stream.ReadU32(number));
    // One bit more than the 24 in the stream, though the 4-byte target has room for it. The fill
    // of 9 would show a partial write.
    EXPECT_FALSE(stream.ReadBits(raw, 25));
    EXPECT_FALSE(stream.ReadBits(raw, 0));
    EXPECT_FALSE(ReadNormQuat(stream));
    EXPECT_EQ(number, 7U);
    EXPECT_EQ(raw, Bytes(4, 9));
    EXPECT_EQ(stream.UnreadBits(), 24U);

    // Skipping far past the end must leave nothing to read.
    stream.Skip(1000);
    bool bit = false;
    EXPECT_FALSE(stream.ReadBool(bit));

    // The length claims 0x7FFFFFFF, but only 32 bits follow. The reader has to give an empty text
    // and not trust the claim.
    BitStream boastful;
    WriteCompressed(boastful, 0x7FFFFFFF);
    boastful.WriteU32(0xFFFFFFFF);
    EXPECT_EQ(ReadString(boastful, 1000), "");
}

TEST(Signal, OnlyACallDrawsTheErrorReply)
{
    BitStream call;
    call.WriteBytes(Bytes{74, 0});
    WriteString(call, "ab");
    EXPECT_FALSE(ReadSignal(call.Data()));
    // The name arrives in the string code and goes back as plain bytes with a closing zero.
    // ReadSignal finds no signal in the same data.
    EXPECT_EQ(RefuseCall(call.Data()), (Bytes{73, 0, 'a', 'b', 0}));

    BitStream signal;
    WriteSignal(signal, "ab", {});
    EXPECT_FALSE(RefuseCall(signal.Data()));
}

} // namespace
} // namespace Quarro::Transport
