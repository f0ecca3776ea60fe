/*
 * Checks that a map can be cut into whole blocks, and gives the order in which to visit them and
 * the world position that goes with each.
 */
#include "client/core/helpers/MapGrid.h"

#include "engine/assets/Texture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro {

MapGrid::MapGrid(int mapSize, int mapResolution) : m_MapSize(mapSize), m_MapResolution(mapResolution)
{
    // The order matters: BlockResolution divides by BlocksCount, so a count of 0 has to end the
    // test first.
    if (BlocksCount() < 1 || BlockResolution() < 1 || mapResolution > Texture::MaxSize) {
        throw std::runtime_error(
            fmt::format("A map takes at least {0} metres, a pixel for each {0}, and at most {1} pixels.", BlockSize,
                        Texture::MaxSize));
    }
}

std::vector<MapGrid::Block> MapGrid::Route() const
{
    std::vector<Block> route;
    for (int row = 0; row < BlocksCount(); ++row) {
        // With 3 blocks a side, row 0 runs 0, 1, 2 and row 1 runs 2, 1, 0, so each step leads to a
        // neighbour.
        const bool movesToRight = row % 2 == 0;
        for (int step = 0; step < BlocksCount(); ++step)
            route.push_back({movesToRight ? step : BlocksCount() - 1 - step, row});
    }
    return route;
}

Vec2 MapGrid::CenterOf(Block block) const
{
    const int x = BlockSize * (block.Column - BlocksCount() / 2);
    const int z = m_MapSize / 2 - BlockSize * block.Row;
    return {static_cast<float>(x), static_cast<float>(z)};
}

} // namespace Quarro
