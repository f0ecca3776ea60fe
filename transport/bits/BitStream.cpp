#include "transport/bits/BitStream.h"

#include <algorithm>
#include <bit>

namespace Quarro::Transport {
namespace {

constexpr std::uint64_t LowBits(std::uint64_t value, unsigned count)
{
    return value & ((std::uint64_t{1} << count) - 1);
}

} // namespace

void BitStream::Clear()
{
    View({});
}

void BitStream::View(ByteView bytes)
{
    m_Owned.clear();
    m_View = bytes;
    m_BitCount = bytes.size() * 8;
    m_Cursor = 0;
}

void BitStream::Copy(ByteView bytes)
{
    View(bytes);
    TakeOwnership();
}

void BitStream::TakeOwnership()
{
    if (m_View.empty())
        return;
    m_Owned.assign(m_View.begin(), m_View.end());
    m_View = {};
}

void BitStream::WriteFloat(float value)
{
    WriteU32(std::bit_cast<std::uint32_t>(value));
}

void BitStream::WriteUnsigned(std::uint32_t value, unsigned bits)
{
    TakeOwnership();
    while (bits > 0) {
        const unsigned room = 8 - m_BitCount % 8;
        if (room == 8)
            m_Owned.push_back(0);

        const unsigned taken = std::min(room, bits);
        bits -= taken;
        m_Owned.back() |= static_cast<std::uint8_t>(LowBits(value >> bits, taken) << (room - taken));
        m_BitCount += taken;
    }
}

void BitStream::WriteBytes(ByteView bytes)
{
    if (m_BitCount % 8 != 0) {
        for (const std::uint8_t byte : bytes)
            WriteU8(byte);
        return;
    }
    TakeOwnership();
    m_Owned.insert(m_Owned.end(), bytes.begin(), bytes.end());
    m_BitCount += bytes.size() * 8;
}

void BitStream::WriteBits(ByteView source, std::size_t bits)
{
    bits = std::min(bits, source.size() * 8);
    WriteBytes(source.first(bits / 8));
    if (const unsigned rest = bits % 8; rest != 0)
        WriteUnsigned(source[bits / 8], rest);
}

void BitStream::WriteStream(const BitStream& source)
{
    WriteBytes(source.Data().first(source.BitCount() / 8));
    if (const unsigned rest = source.BitCount() % 8; rest != 0)
        WriteUnsigned(source.Data().back() >> (8 - rest), rest);
}

void BitStream::AlignWrite()
{
    m_BitCount = BytesFor(m_BitCount) * 8;
}

bool BitStream::ReadFloat(float& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    value = std::bit_cast<float>(raw);
    return true;
}

bool BitStream::ReadUnsigned(std::uint32_t& value, unsigned bits)
{
    if (bits > UnreadBits())
        return false;
    value = Take(bits);
    return true;
}

bool BitStream::ReadBits(std::span<std::uint8_t> target, std::size_t bits)
{
    if (bits == 0 || bits > UnreadBits() || BytesFor(bits) > target.size())
        return false;

    for (std::uint8_t& byte : target.first(bits / 8))
        byte = static_cast<std::uint8_t>(Take(8));
    if (const unsigned rest = bits % 8; rest != 0)
        target[bits / 8] = static_cast<std::uint8_t>(Take(rest));
    return true;
}

void BitStream::Skip(std::size_t bits)
{
    m_Cursor += std::min(bits, UnreadBits());
}

std::uint32_t BitStream::Take(unsigned bits)
{
    // Gather the (at most five) bytes that the field touches, then cut away what lies before and after it.
    const ByteView data = Data();
    const std::size_t end = m_Cursor + bits;
    std::uint64_t window = 0;
    for (std::size_t index = m_Cursor / 8; index < BytesFor(end); ++index)
        window = window << 8 | data[index];

    m_Cursor = end;
    return static_cast<std::uint32_t>(LowBits(window >> (BytesFor(end) * 8 - end), bits));
}

} // namespace Quarro::Transport
