#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quarro {

/// The page's name for the server's icon, if it has one.
std::optional<std::string_view> MarkerIconName(std::uint8_t icon);

} // namespace Quarro
