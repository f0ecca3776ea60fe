#pragma once

#include <cstdint>
#include <span>

namespace Quarro {

/// Reads bit fields that are packed most significant bit first. It allocates nothing.
class BitReader {
public:
    /// The bytes are not copied: they must outlive the reader.
    explicit BitReader(std::span<const std::uint8_t> source) : m_Source(source) {}
    explicit BitReader(std::uint8_t byte) : m_SingleByte(byte), m_Source(&m_SingleByte, 1) {}
    BitReader(const BitReader&) = delete;
    BitReader& operator=(const BitReader&) = delete;

    /// The index of the next bit.
    int Position = 0;

    /// In bits.
    int Length() const { return static_cast<int>(m_Source.size()) * 8; }

    /// The next bit, or -1 at the end.
    int Read();
    /// Throws when the bits run out.
    std::uint32_t Read(int bitCount);
    /// False when the new position had to be clamped to the first or last bit.
    bool Seek(int shift);

private:
    std::uint8_t m_SingleByte = 0;
    std::span<const std::uint8_t> m_Source;
};

} // namespace Quarro
