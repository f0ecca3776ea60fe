/*
 * Computes corner points for loops round the town's blocks: one for walkers inside the kerb, one
 * for vehicles in the lane. Neither route repeats its first point, so the closing leg is left
 * implied.
 */
#include "sandbox/content/town/Layout.h"

#include <cmath>

namespace Quarro::Sandbox::Layout {

std::vector<Vec3> WalkRoute(int column, int row)
{
    // With the fronts 46 m and the kerb 50 m from the centre, a walk keeps to 47.8 m; round the
    // square it keeps to 39 m, at street height.
    constexpr float Reach = FrontDistance + 1.8f;
    const float rise = BlockAt(column, row) == BlockKind::Square ? 0.0f : KerbHeight;
    const float reach = BlockAt(column, row) == BlockKind::Square ? SquareOpenDistance - 2 : Reach;
    const Vec3 center = BlockCenter(column, row) + Vec3(0, rise, 0);
    return {center + Vec3(-reach, 0, -reach), center + Vec3(-reach, 0, reach), center + Vec3(reach, 0, reach),
            center + Vec3(reach, 0, -reach)};
}

std::vector<Vec3> DriveRoute(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    constexpr float TurnRadius = 6.0f;
    constexpr int TurnSteps = 6;
    constexpr float Inset = LaneOffset + TurnRadius;
    // North-west, north-east, south-east, south-west: the order has to match the yaw, which starts
    // at north and gains 90 degrees a corner. Insetting by 8.3 m and turning at 6 m leaves the
    // straights 2.3 m from the street's centre line.
    const std::array turnCenters{
        Crossing(firstColumn, lastRow + 1) + Vec3(Inset, 0, -Inset),
        Crossing(lastColumn + 1, lastRow + 1) + Vec3(-Inset, 0, -Inset),
        Crossing(lastColumn + 1, firstRow) + Vec3(-Inset, 0, Inset),
        Crossing(firstColumn, firstRow) + Vec3(Inset, 0, Inset),
    };

    std::vector<Vec3> route;
    float yaw = 0.0f;
    for (const Vec3& center : turnCenters) {
        for (int step = 0; step <= TurnSteps; ++step) {
            const float angle = glm::radians(yaw + 90.0f * static_cast<float>(step) / TurnSteps);
            route.push_back(center + Vec3(-std::cos(angle), 0, std::sin(angle)) * TurnRadius);
        }
        yaw += 90.0f;
    }
    return route;
}

} // namespace Quarro::Sandbox::Layout
