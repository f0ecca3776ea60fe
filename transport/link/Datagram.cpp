#include "transport/link/Datagram.h"

#include "transport/bits/ByteWriter.h"
#include "transport/link/Limits.h"

#include <algorithm>

namespace Quarro::Transport {
namespace {

constexpr std::size_t ReceiptHeaderSize = 3;
constexpr std::size_t LongestRange = 7;

std::vector<NumberRange> ToRanges(std::vector<std::uint32_t>& numbers)
{
    std::ranges::sort(numbers);
    std::vector<NumberRange> ranges;
    for (const std::uint32_t number : numbers) {
        if (!ranges.empty() && number <= ranges.back().Last + 1)
            ranges.back().Last = number;
        else
            ranges.push_back({number, number});
    }
    return ranges;
}

Bytes WriteReceipt(std::uint8_t flags, std::span<const NumberRange> ranges)
{
    Bytes datagram;
    ByteWriter writer(datagram);
    writer.U8(flags);
    writer.U16(static_cast<std::uint16_t>(ranges.size()));
    for (const NumberRange& range : ranges) {
        const bool isSingle = range.First == range.Last;
        writer.U8(isSingle ? 1 : 0);
        writer.U24(range.First);
        if (!isSingle)
            writer.U24(range.Last);
    }
    return datagram;
}

} // namespace

void WriteReceipts(std::uint8_t flags, std::vector<std::uint32_t>& numbers, std::size_t mtu,
                   std::vector<Bytes>& datagrams)
{
    const std::vector<NumberRange> ranges = ToRanges(numbers);
    numbers.clear();

    const std::size_t perDatagram = (LargestDatagram(mtu) - ReceiptHeaderSize) / LongestRange;
    for (std::size_t first = 0; first < ranges.size(); first += perDatagram) {
        const std::size_t count = std::min(perDatagram, ranges.size() - first);
        datagrams.push_back(WriteReceipt(flags, std::span(ranges).subspan(first, count)));
    }
}

std::vector<NumberRange> ReadRanges(ByteReader& reader)
{
    std::vector<NumberRange> ranges;
    for (std::uint16_t left = reader.U16(); left > 0; --left) {
        const bool isSingle = reader.U8() != 0;
        const std::uint32_t first = reader.U24();
        const std::uint32_t last = isSingle ? first : reader.U24();
        if (reader.Failed() || last < first)
            break;
        ranges.push_back({first, last});
    }
    return ranges;
}

} // namespace Quarro::Transport
