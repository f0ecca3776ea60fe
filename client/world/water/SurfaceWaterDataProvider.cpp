/*
 * Answers height queries from the first listed area that contains each point, and keeps the
 * surface normals of the same query beside them.
 */
#include "client/world/water/SurfaceWaterDataProvider.h"

#include "client/world/water/WaterArea.h"

#include <algorithm>

namespace Brinecraft::Keelworks::WaterData {

using namespace Quarro;

void SurfaceWaterDataProvider::GetWaterHeights(std::span<const Vec3> points, std::span<float> waterHeights)
{
    // Resizing keeps old entries, so a point outside all water retains the normal its index had
    // before. `waterHeights` must be at least as long as `points`.
    _normals.resize(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        const auto area = std::ranges::find_if(ActiveWaterObjects,
                                               [&](const WaterArea* water) { return water->Contains(points[index]); });
        if (area == ActiveWaterObjects.end())
            continue;

        const WaterPoint surface = (*area)->SurfaceAt(points[index]);
        waterHeights[index] = surface.Height;
        _normals[index] = surface.Normal;
    }
}

float SurfaceWaterDataProvider::GetWaterHeightSingle(const Vec3& point)
{
    // The member itself is the output, so a miss leaves the previous height in it.
    GetWaterHeights({&point, 1}, {&_singleHeight, 1});
    return _singleHeight;
}

} // namespace Brinecraft::Keelworks::WaterData
