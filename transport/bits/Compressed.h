#pragma once

#include "transport/bits/BitStream.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The protocol's packed forms of numbers, vectors, rotations and text. docs/protocol.md has the layouts.
namespace Quarro::Transport {

/// An integer `width` bytes wide (2 or 4), whose zero bytes at the low end take one bit each.
void WriteCompressed(BitStream& stream, std::uint32_t value, unsigned width = 4);
std::optional<std::uint32_t> ReadCompressed(BitStream& stream, unsigned width = 4);

/// x, y, z as a length and a direction of 16 bits per axis.
using WireVector = std::array<float, 3>;
void WriteVector(BitStream& stream, const WireVector& vector);
std::optional<WireVector> ReadVector(BitStream& stream);

/// w, x, y, z of a unit quaternion in 52 bits.
using WireQuaternion = std::array<float, 4>;
void WriteNormQuat(BitStream& stream, const WireQuaternion& rotation);
std::optional<WireQuaternion> ReadNormQuat(BitStream& stream);

/// Bytes in a fixed prefix code that favours English.
void WriteString(BitStream& stream, std::string_view text);
/// Consumes the whole string and keeps its first `maxLength` bytes. A string that is cut short reads as empty.
std::string ReadString(BitStream& stream, std::size_t maxLength);

} // namespace Quarro::Transport
