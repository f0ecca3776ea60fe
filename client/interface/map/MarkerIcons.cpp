/*
 * Translates the server's icon numbers into the page's icon names by a linear search of a fixed
 * table.
 */
#include "client/interface/map/MarkerIcons.h"

#include <algorithm>

namespace Quarro {

namespace {

struct MarkerIcon {
    std::uint8_t Id;
    std::string_view Name;
};

// clang-format off
constexpr MarkerIcon MarkerIconMap[] = {
    {0, "point"}, {2, "Cursor"}, {3, "player"}, {5, "73"}, {6, "41"}, {7, "17"}, {8, "0"}, {9, "26"},
    {10, "45"}, {12, "115"}, {13, "35"}, {14, "64"}, {17, "25"}, {18, "116"}, {19, "30"}, {20, "15"},
    {21, "110"}, {22, "14"}, {23, "114"}, {24, "109"}, {25, "66"}, {26, "53"}, {27, "39"}, {30, "18"},
    {31, "12"}, {32, "24"}, {33, "49"}, {34, "91"}, {35, "52"}, {36, "2"}, {37, "54"}, {38, "46"},
    {39, "32"}, {40, "6"}, {41, "point"}, {42, "48"}, {44, "98"}, {45, "22"}, {46, "3"}, {48, "40"},
    {49, "29"}, {50, "45"}, {51, "43"}, {52, "47"}, {53, "49"}, {54, "27"}, {55, "65"}, {58, "118"},
    {59, "33"}, {61, "9"}, {62, "36"}, {63, "99"}, {64, "checkpoint"},
};
// clang-format on

} // namespace

std::optional<std::string_view> MarkerIconName(std::uint8_t icon)
{
    // Ids have gaps and names repeat: 0 and 41 both give "point", while 1 is not listed, so the
    // search runs to the end and the result is nullopt. The returned view points at a string
    // literal and stays valid.
    const auto* found = std::ranges::find(MarkerIconMap, icon, &MarkerIcon::Id);
    return found == std::end(MarkerIconMap) ? std::nullopt : std::optional(found->Name);
}

} // namespace Quarro
