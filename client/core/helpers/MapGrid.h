#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Quarro {

/// How a square of the world around the origin is cut into blocks, and where each goes in a picture of it.
class MapGrid {
public:
    /// Metres.
    static constexpr int BlockSize = 300;

    /// Both count from the top left, which is the north-west.
    struct Block {
        int Column = 0;
        int Row = 0;

        bool operator==(const Block&) const = default;
    };

    /// The side of the square in metres, and of the picture in pixels. Throws when they make no map.
    MapGrid(int mapSize, int mapResolution);

    int MapResolution() const { return m_MapResolution; }
    int BlocksCount() const { return m_MapSize / BlockSize; }
    int BlockResolution() const { return m_MapResolution / BlocksCount(); }

    /// Row by row, there and back, so that the world streams in by one block at a time.
    std::vector<Block> Route() const;
    /// The world's x and z in the middle of the block.
    Vec2 CenterOf(Block block) const;

private:
    int m_MapSize;
    int m_MapResolution;
};

} // namespace Quarro
