#pragma once

#include <optional>
#include <string_view>

/// Between the protocol's weapon numbers and the catalogue's item ids.
namespace Quarro::Items::WeaponConvertTable {

inline constexpr std::string_view Fist = "Fist";

std::optional<std::string_view> ToID(int index);
std::optional<int> ToIndex(std::string_view id);

} // namespace Quarro::Items::WeaponConvertTable
