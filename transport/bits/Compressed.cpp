#include "transport/bits/Compressed.h"

#include "transport/bits/StringCode.h"

#include <algorithm>
#include <cmath>

namespace Quarro::Transport {
namespace {

constexpr float ShortestVector = 0.00001f;
constexpr float HalfRange = 32767.5f;
constexpr float FullRange = 65535.0f;
constexpr std::size_t NormQuatBits = 4 + 3 * 16;

/// Truncates into 16 bits. What is not a number becomes 0.
std::uint16_t Quantise(float value)
{
    return value > 0.0f ? static_cast<std::uint16_t>(std::min(value, FullRange)) : 0;
}

} // namespace

void WriteCompressed(BitStream& stream, std::uint32_t value, unsigned width)
{
    for (; width > 1; --width, value >>= 8) {
        const bool isZero = (value & 0xFF) == 0;
        stream.WriteBool(isZero);
        if (!isZero) {
            stream.WriteUnsigned(value, width * 8);
            return;
        }
    }
    const bool fitsNibble = value < 16;
    stream.WriteBool(fitsNibble);
    stream.WriteUnsigned(value, fitsNibble ? 4 : 8);
}

std::optional<std::uint32_t> ReadCompressed(BitStream& stream, unsigned width)
{
    for (unsigned skipped = 0; skipped < width; ++skipped) {
        bool isShort = false;
        if (!stream.ReadBool(isShort))
            break;
        if (isShort && skipped + 1 < width)
            continue;

        std::uint32_t rest = 0;
        if (!stream.ReadUnsigned(rest, isShort ? 4 : (width - skipped) * 8))
            break;
        return rest << (skipped * 8);
    }
    return std::nullopt;
}

void WriteVector(BitStream& stream, const WireVector& vector)
{
    const auto [x, y, z] = vector;
    const float length = std::sqrt(x * x + y * y + z * z);
    stream.WriteFloat(length);
    if (length > ShortestVector) {
        for (const float component : vector)
            stream.WriteU16(Quantise((component / length + 1.0f) * HalfRange));
    }
}

std::optional<WireVector> ReadVector(BitStream& stream)
{
    float length = 0.0f;
    if (!stream.ReadFloat(length))
        return std::nullopt;

    WireVector vector{};
    if (length > ShortestVector) {
        for (float& component : vector) {
            std::uint16_t packed = 0;
            if (!stream.ReadU16(packed))
                return std::nullopt;
            component = length * (static_cast<float>(packed) / HalfRange - 1.0f);
        }
    }
    return vector;
}

void WriteNormQuat(BitStream& stream, const WireQuaternion& rotation)
{
    for (const float component : rotation)
        stream.WriteBool(component < 0.0f);
    for (const float component : std::span(rotation).subspan<1>())
        stream.WriteU16(Quantise(std::abs(component) * FullRange));
}

std::optional<WireQuaternion> ReadNormQuat(BitStream& stream)
{
    if (stream.UnreadBits() < NormQuatBits)
        return std::nullopt;

    std::array<bool, 4> isNegative{};
    for (bool& sign : isNegative)
        stream.ReadBool(sign);

    WireQuaternion rotation{};
    float wSquared = 1.0f;
    for (float& component : std::span(rotation).subspan<1>()) {
        std::uint16_t packed = 0;
        stream.ReadU16(packed);
        component = static_cast<float>(packed) / FullRange;
        wSquared -= component * component;
    }
    rotation[0] = std::sqrt(std::max(0.0f, wSquared));

    for (std::size_t index = 0; index < rotation.size(); ++index) {
        if (isNegative[index])
            rotation[index] = -rotation[index];
    }
    return rotation;
}

void WriteString(BitStream& stream, std::string_view text)
{
    BitStream codes;
    for (const char character : text) {
        const StringCode::Code code = StringCode::Of(static_cast<std::uint8_t>(character));
        codes.WriteUnsigned(code.Bits, code.Length);
    }

    // The start of a long code fills the last byte: the reader drops it as unfinished.
    const StringCode::Code filler = StringCode::Of(0);
    const unsigned padding = (8 - codes.BitCount() % 8) % 8;
    codes.WriteUnsigned(filler.Bits >> (filler.Length - padding), padding);

    WriteCompressed(stream, static_cast<std::uint32_t>(codes.BitCount()));
    stream.WriteStream(codes);
}

std::string ReadString(BitStream& stream, std::size_t maxLength)
{
    const std::optional<std::uint32_t> bitCount = ReadCompressed(stream);
    if (!bitCount || *bitCount > stream.UnreadBits())
        return {};

    std::string text;
    StringCode::Decoder decoder;
    for (std::uint32_t index = 0; index < *bitCount; ++index) {
        bool bit = false;
        stream.ReadBool(bit);
        const std::optional<std::uint8_t> byte = decoder.Push(bit);
        if (byte && text.size() < maxLength)
            text.push_back(static_cast<char>(*byte));
    }
    return text;
}

} // namespace Quarro::Transport
