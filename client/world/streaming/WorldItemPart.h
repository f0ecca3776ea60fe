#pragma once

#include <array>
#include <cstdint>

namespace Quarro {

/// The two halves of an item, which stream independently. Collision loads first.
enum class WorldItemPart : std::uint8_t { Collision, Models };

inline constexpr std::array WorldItemParts = {WorldItemPart::Collision, WorldItemPart::Models};

enum class WorldItemLoadingStatus : std::uint8_t { None, InCreateQueue, Loading, Completed };

} // namespace Quarro
