/*
 * Translates weapon numbers to item ids and back by searching one constant table, with no value
 * for anything it lacks.
 */
#include "client/players/items/WeaponConvertTable.h"

#include <algorithm>

namespace Quarro::Items::WeaponConvertTable {
namespace {

struct Row {
    int Index;
    std::string_view ID;
};

// The numbers have gaps, so a row's position is not its number: 22 gives "Colt45", while 2 gives
// nothing. Numbers and ids must each stay unique, as a search returns the first match.
constexpr Row Rows[] = {
    {0, Fist},           {1, "BrassKnuckles"}, {3, "Nightstick"},     {4, "Knife"},
    {5, "Bat"},          {8, "Katana"},        {22, "Colt45"},        {23, "Silenced"},
    {24, "DesertEagle"}, {25, "Shotgun"},      {27, "CombatShotgun"}, {29, "MP5"},
    {30, "AK-47"},       {31, "M4"},           {33, "Rifle"},         {34, "SniperRifle"},
    {43, "Camera"},
};

} // namespace

std::optional<std::string_view> ToID(int index)
{
    const Row* row = std::ranges::find(Rows, index, &Row::Index);
    return row == std::end(Rows) ? std::nullopt : std::optional(row->ID);
}

std::optional<int> ToIndex(std::string_view id)
{
    const Row* row = std::ranges::find(Rows, id, &Row::ID);
    return row == std::end(Rows) ? std::nullopt : std::optional(row->Index);
}

} // namespace Quarro::Items::WeaponConvertTable
