/*
 * Takes bits from a byte span at a shared position, which single reads, reads of several bits and
 * seeks all move.
 */
#include "client/core/helpers/BitReader.h"

#include "engine/base/Math.h"

#include <stdexcept>

namespace Quarro {

int BitReader::Read()
{
    if (Position < 0 || Position >= Length())
        return -1;
    // Position 10 is in byte 1, where bit 2 from the top needs a shift of 7 - 2 = 5.
    const int bit = m_Source[Position / 8] >> (7 - Position % 8) & 1;
    ++Position;
    return bit;
}

std::uint32_t BitReader::Read(int bitCount)
{
    std::uint32_t value = 0;
    for (int index = 0; index < bitCount; ++index) {
        const int bit = Read();
        // The bits taken before the throw stay consumed.
        if (bit < 0)
            throw std::out_of_range("Can not read needed count of the bits");
        value = value << 1 | static_cast<std::uint32_t>(bit);
    }
    return value;
}

bool BitReader::Seek(int shift)
{
    // The sum is made in 64 bits, so a large shift cannot overflow.
    const std::int64_t wanted = std::int64_t{Position} + shift;
    Position = static_cast<int>(Math::Clamp<std::int64_t>(wanted, 0, Length() - 1));
    return wanted >= 0 && wanted < Length();
}

} // namespace Quarro
