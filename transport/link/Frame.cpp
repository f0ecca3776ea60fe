#include "transport/link/Frame.h"

#include "transport/bits/ByteWriter.h"

#include <algorithm>

namespace Quarro::Transport {
namespace {

constexpr int ReliabilityShift = 5;
constexpr std::uint8_t SplitFlag = 0x10;

/// Fills room that was made beforehand. Growing a vector byte by byte would be most of the cost of sending.
struct Cursor {
    std::uint8_t* Next;

    void push_back(std::uint8_t byte) { *Next++ = byte; }
};

} // namespace

std::size_t FrameHeader::FrameSize() const
{
    constexpr std::size_t Counter = 3;
    std::size_t size = 1 + sizeof(BodyBits) + BytesFor(BodyBits);
    if (IsReliable(Guarantee))
        size += Counter;
    if (IsSequenced(Guarantee))
        size += Counter;
    if (UsesChannel(Guarantee))
        size += Counter + sizeof(Channel);
    if (Split)
        size += sizeof(Split->Count) + sizeof(Split->SplitId) + sizeof(Split->Index);
    return size;
}

void WriteFrame(Bytes& datagram, const FrameHeader& header, ByteView body)
{
    const std::size_t start = datagram.size();
    datagram.resize(start + header.FrameSize());
    Cursor cursor{&datagram[start]};
    ByteWriter writer(cursor);

    const int reliability = static_cast<int>(header.Guarantee) << ReliabilityShift;
    writer.U8(static_cast<std::uint8_t>(reliability | (header.Split ? SplitFlag : 0)));
    writer.U16(header.BodyBits);
    if (IsReliable(header.Guarantee))
        writer.U24(header.ReliableNumber);
    if (IsSequenced(header.Guarantee))
        writer.U24(header.SequenceIndex);
    if (UsesChannel(header.Guarantee)) {
        writer.U24(header.OrderIndex);
        writer.U8(header.Channel);
    }
    if (header.Split) {
        writer.U32(header.Split->Count);
        writer.U16(header.Split->SplitId);
        writer.U32(header.Split->Index);
    }
    std::ranges::copy(body, cursor.Next);
}

std::optional<Frame> ReadFrame(ByteReader& reader)
{
    FrameHeader header;
    const std::uint8_t flags = reader.U8();
    header.Guarantee = static_cast<Reliability>(flags >> ReliabilityShift);
    header.BodyBits = reader.U16();
    if (header.Guarantee > Reliability::ReliableSequenced || header.BodyBits == 0)
        return std::nullopt;

    if (IsReliable(header.Guarantee))
        header.ReliableNumber = reader.U24();
    if (IsSequenced(header.Guarantee))
        header.SequenceIndex = reader.U24();
    if (UsesChannel(header.Guarantee)) {
        header.OrderIndex = reader.U24();
        header.Channel = reader.U8();
    }
    if ((flags & SplitFlag) != 0)
        header.Split = Fragment{.Count = reader.U32(), .SplitId = reader.U16(), .Index = reader.U32()};

    const ByteView body = reader.Take(BytesFor(header.BodyBits));
    if (reader.Failed() || header.Channel >= ChannelCount)
        return std::nullopt;
    return Frame{header, body};
}

} // namespace Quarro::Transport
