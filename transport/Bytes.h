#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Quarro::Transport {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The whole bytes that hold this many bits.
constexpr std::size_t BytesFor(std::size_t bits)
{
    return (bits + 7) / 8;
}

} // namespace Quarro::Transport
