#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {
class Material;
class Mesh;
} // namespace Quarro

namespace Quarro::Vehicles {

/// All tyre marks of one material as one mesh of a fixed size: the newest segments take the place of the oldest.
/// Its object must stay at the world's origin.
class TireMarksMesh final : public Component {
public:
    /// Marks are numbered in the order of adding.
    using MarkIndex = std::int64_t;
    static constexpr MarkIndex NoMark = -1;
    /// How many segments it holds.
    static constexpr std::uint32_t MarksLimit = 1024;

    explicit TireMarksMesh(std::shared_ptr<Material> material);

    /// Continues the strip that ends in `lastIndex`. Returns the mark that ends it now, or `NoMark` when this one is
    /// too faint and the strip is broken. The width is in metres.
    MarkIndex AddMark(Vec3 position, const Vec3& normal, float pressureRatio, float skidRatio, float width,
                      MarkIndex lastIndex);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct TireMarkPoint {
        Vec3 Position;
        Vec3 Normal;
        /// From the middle of the strip to its left edge.
        Vec3 ToLeft;
        float Intensity = 0.0f;
        MarkIndex LastIndex = NoMark;
    };

    TireMarkPoint& MarkAt(MarkIndex index)
    {
        return m_MarkPoints[static_cast<std::size_t>(index) % m_MarkPoints.size()];
    }
    void AddSegment(const TireMarkPoint& first, const TireMarkPoint& second);

    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<TireMarkPoint> m_MarkPoints;
    MarkIndex m_MarksCount = 0;
    std::uint64_t m_SegmentsCount = 0;
    bool m_SegmentsUpdated = false;
};

} // namespace Quarro::Vehicles
