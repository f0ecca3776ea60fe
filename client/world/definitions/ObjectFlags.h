#pragma once

#include <cstdint>

namespace Quarro::Definitions {

/// A set of bits, of which the game reads one.
enum class ObjectFlags : std::int32_t { None = 0, DisableBackfaceCulling = 0x200000 };

constexpr bool HasFlag(ObjectFlags flags, ObjectFlags flag)
{
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Quarro::Definitions
