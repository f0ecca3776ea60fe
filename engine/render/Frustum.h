#pragma once

#include "engine/base/Bounds.h"

#include <array>

namespace Quarro {

/// The six planes around what a projection shows. Its tests may let through what lies just outside a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& clipFromWorld);

    bool Touches(const Bounds& box) const;
    bool Touches(const Vec3& center, float radius) const;
    /// Whether the box touches it anywhere on a straight way of `travel`, as its shadow would.
    bool TouchesSwept(const Bounds& box, const Vec3& travel) const;

private:
    /// Unit normals that point inwards, and the distance of the origin.
    std::array<Vec4, 6> m_Planes;
};

} // namespace Quarro
