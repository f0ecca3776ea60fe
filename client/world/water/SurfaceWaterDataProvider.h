#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Quarro {
class WaterArea;
}

namespace Brinecraft::Keelworks::WaterData {

/// Tells how high the water stands at a point of the world. It knows only the waters that something is in.
/// Main thread only.
class SurfaceWaterDataProvider final : public Quarro::Component, public Quarro::Service<SurfaceWaterDataProvider> {
public:
    static constexpr bool SupportsWaterHeightQueries = true;
    static constexpr bool SupportsWaterNormalQueries = true;
    static constexpr bool SupportsWaterFlowQueries = false;

    /// Each area lists itself here for as long as a collider is inside it. The first that holds a point answers.
    std::vector<Quarro::WaterArea*> ActiveWaterObjects;

    /// One height for each point. That of a point outside all water is left as it was.
    void GetWaterHeights(std::span<const Quarro::Vec3> points, std::span<float> waterHeights);
    /// Those of the last query for heights, and good until the next.
    std::span<const Quarro::Vec3> GetWaterNormals() const { return _normals; }
    /// Outside all water this repeats its previous answer, so a swimmer does not notice the seam between two areas.
    float GetWaterHeightSingle(const Quarro::Vec3& point);
    bool PointInWater(const Quarro::Vec3& worldPoint) { return GetWaterHeightSingle(worldPoint) > worldPoint.y; }

private:
    std::vector<Quarro::Vec3> _normals;
    float _singleHeight = 0.0f;
};

} // namespace Brinecraft::Keelworks::WaterData
