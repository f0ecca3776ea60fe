/*
 * Takes six planes out of a projection matrix and rejects a shape once it lies wholly behind one
 * of them. A resting box is tested as one that travels nowhere.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Quarro {

Frustum::Frustum(const Mat4& clipFromWorld)
{
    // Inside is -w <= x, y, z <= w, so each plane is the matrix's last row plus or minus another.
    const Mat4 rows = glm::transpose(clipFromWorld);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[2 * axis] = rows[3] + rows[axis];
        m_Planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Unit normals make the dot products true distances, which the tests compare with radii and
    // extents.
    for (Vec4& plane : m_Planes)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& box) const
{
    return TouchesSwept(box, Vec3(0.0f));
}

bool Frustum::Touches(const Vec3& center, float radius) const
{
    return std::ranges::all_of(m_Planes,
                               [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1.0f)) >= -radius; });
}

bool Frustum::TouchesSwept(const Bounds& box, const Vec3& travel) const
{
    const Vec4 center(box.Center(), 1.0f);
    const Vec3 extents = box.Extents();
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // A normal of (0.6, 0.8, 0) and extents of (1, 2, 3) reach 2.2. Travel counts only where
        // it leads inwards, since the box also touches from its start.
        const float reach = glm::dot(glm::abs(normal), extents) + std::max(glm::dot(normal, travel), 0.0f);
        return glm::dot(plane, center) >= -reach;
    });
}

} // namespace Quarro
