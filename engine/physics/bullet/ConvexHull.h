#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btVector3.h>

#include <array>
#include <span>
#include <vector>

namespace Quarro::Physics {

/// The smallest convex solid around some points, thinned out when it has very many corners.
class ConvexHull {
public:
    using Triangle = std::array<btVector3, 3>;

    explicit ConvexHull(std::span<const Vec3> points);

    const std::vector<btVector3>& Corners() const { return m_Corners; }
    /// Facing outwards.
    const std::vector<Triangle>& Faces() const { return m_Faces; }

private:
    std::vector<btVector3> m_Corners;
    std::vector<Triangle> m_Faces;
};

} // namespace Quarro::Physics
