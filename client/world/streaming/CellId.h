#pragma once

#include "engine/base/Math.h"

#include <cstddef>

namespace Quarro {

/// The place of a cell in the world's grid of cubes.
struct CellId {
    int X = 0;
    int Y = 0;
    int Z = 0;

    bool operator==(const CellId&) const = default;

    struct Hash {
        std::size_t operator()(const CellId& id) const;
    };
};

/// The side of a cell in metres.
inline constexpr float CellSize = 150.0f;

/// Any position has a cell: a huge coordinate gives the outermost one, and NaN gives 0.
CellId GetWorldCellID(const Vec3& position);

/// How many cells a distance in metres reaches.
int CalculateGridSize(float distance);

/// In cells.
float CellDistance(const CellId& from, const CellId& to);

/// Visits the cells within `distance` metres of a cell, by x, then y, then z: a whole cube up to 300 m, else a ball.
template <typename Visit>
void ForEachNearestCell(const CellId& center, float distance, Visit visit)
{
    constexpr int LargestCube = 2;
    const int reach = CalculateGridSize(distance);
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            for (int z = -reach; z <= reach; ++z) {
                if (reach <= LargestCube || x * x + y * y + z * z <= reach * reach)
                    visit(CellId{center.X + x, center.Y + y, center.Z + z});
            }
        }
    }
}

} // namespace Quarro
