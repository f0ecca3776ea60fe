/*
 * Places positions in a grid of cubes and measures in whole cells.
 */
#include "client/world/streaming/CellId.h"

#include <algorithm>
#include <cmath>

namespace Quarro {
namespace {

/// Far enough inside the range of int that neighbours and differences never overflow.
constexpr int OutermostCell = 1 << 24;

int CellOf(float coordinate)
{
    // Rounds down, not towards zero: 10 m lies in cell 0 and -10 m in cell -1, where truncation
    // would put both in 0.
    return std::clamp(Math::FloorToInt(coordinate / CellSize), -OutermostCell, OutermostCell);
}

} // namespace

std::size_t CellId::Hash::operator()(const CellId& id) const
{
    // Unsigned arithmetic, so negative coordinates and large products wrap without undefined
    // behaviour.
    constexpr std::size_t Prime = 1'000'003;
    return (static_cast<std::size_t>(id.X) * Prime + static_cast<std::size_t>(id.Y)) * Prime +
           static_cast<std::size_t>(id.Z);
}

CellId GetWorldCellID(const Vec3& position)
{
    return {CellOf(position.x), CellOf(position.y), CellOf(position.z)};
}

int CalculateGridSize(float distance)
{
    // Rounds up: 300 m reaches 2 cells, 310 m reaches 3.
    return Math::TruncateToInt(std::ceil(distance / CellSize));
}

float CellDistance(const CellId& from, const CellId& to)
{
    return glm::length(Vec3(to.X - from.X, to.Y - from.Y, to.Z - from.Z));
}

} // namespace Quarro
