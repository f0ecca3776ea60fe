/*
 * Checks how a square map is cut into blocks and in which order they are visited.
 */
#include "client/core/helpers/MapGrid.h"

#include <gtest/gtest.h>

namespace Quarro::Testing {
namespace {

TEST(MapGridTest, WindsFromTheNorthWestCornerThereAndBack)
{
    // 12000 units make 40 blocks of 300 a side, and 6000 / 40 gives 150. Odd rows run back west,
    // so the fortieth ends at x = -6000, y = 6000 - 39 * 300 = -5700.
    const MapGrid grid(12000, 6000);
    const std::vector<MapGrid::Block> route = grid.Route();
    ASSERT_EQ(route.size(), 1600U);
    EXPECT_EQ(grid.BlockResolution(), 150);
    EXPECT_EQ(grid.CenterOf(route[0]), Vec2(-6000.0f, 6000.0f));
    EXPECT_EQ(grid.CenterOf(route[39]), Vec2(5700.0f, 6000.0f));
    EXPECT_EQ(grid.CenterOf(route[40]), Vec2(5700.0f, 5700.0f));
    EXPECT_EQ(grid.CenterOf(route.back()), Vec2(-6000.0f, -5700.0f));

    EXPECT_ANY_THROW(MapGrid(299, 100));
    EXPECT_ANY_THROW(MapGrid(900, 2));
    EXPECT_ANY_THROW(MapGrid(900, 100'000));
}

} // namespace
} // namespace Quarro::Testing
