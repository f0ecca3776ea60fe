#pragma once

#include "client/world/streaming/WorldItem.h"

#include <memory>
#include <vector>

namespace Quarro {

class Material;

/// One rectangle of water, from a placement file or of the open sea. It has only a models part: the surface for its
/// size, which also is the trigger of a `WaterArea`. It may be made on any thread.
class WaterPlane final : public WorldItem {
public:
    struct Point {
        Vec3 Position;
        Vec2 Direction;
        float WavesHeight = 0.0f;
    };

    static constexpr std::size_t CornerCount = 4;
    static constexpr float OceanWavesHeight = 2.0f;

    /// The points begin with the corners right top, left top, right bottom and left bottom.
    WaterPlane(std::vector<Point> points, int flags);
    static std::shared_ptr<WaterPlane> CreateOcean(const Vec3& center, float side);

    std::string Name() const override { return "Water Plane"; }

    const std::vector<Point> Points;
    const int Flags;
    /// Metres along x and z.
    Vec2 Size;

private:
    void LoadModels() override;
    void OnSceneObjectCreated() override;
    void OnPartCreated(WorldItemPart part, SceneObject& surface) override;
    void DescribeCorners(Material& material) const;
};

} // namespace Quarro
