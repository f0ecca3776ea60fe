/*
 * Derives a mesh's bounds and smooth normals from its positions and indices.
 */
#include "engine/assets/Mesh.h"

namespace Quarro {

void Mesh::RecalculateBounds()
{
    Vec3 min = Positions.empty() ? Vec3(0.0f) : Positions.front();
    Vec3 max = min;
    for (const Vec3& position : Positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    LocalBounds = Bounds{min, max};
}

void Mesh::RecalculateNormals()
{
    Normals.assign(Positions.size(), Vec3(0.0f));
    for (std::size_t first = 0; first + 2 < Indices.size(); first += 3) {
        const std::uint32_t a = Indices[first];
        const std::uint32_t b = Indices[first + 1];
        const std::uint32_t c = Indices[first + 2];
        // The cross product is twice as long as the triangle's area, so the plain sum weights
        // larger triangles more.
        const Vec3 areaNormal = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        for (const std::uint32_t corner : {a, b, c})
            Normals[corner] += areaNormal;
    }
    for (Vec3& normal : Normals) {
        // A vertex without triangles has a zero sum; dividing by its length gives NaN, which is
        // replaced by up.
        const Vec3 unit = normal / glm::length(normal);
        normal = Math::IsFinite(unit) ? unit : Axis::Up;
    }
}

} // namespace Quarro
