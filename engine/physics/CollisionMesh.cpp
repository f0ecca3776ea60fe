/*
 * Filters raw triangles down to those usable for collision and packs the vertices they use. The
 * tree and the hull are later built from this packed data, which stays as the constructor left it.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/ConvexHull.h"
#include "engine/physics/bullet/TriangleTree.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace Quarro {
namespace {

/// Twice the area of the smallest triangle that is kept, in square metres.
constexpr float SmallestDoubleArea = 1e-8f;

// Every index is checked before the cross product reads through it. Corners in one line or at one
// point give an area of about 0 and fail.
bool IsSound(const std::vector<Vec3>& vertices, const std::array<std::uint32_t, 3>& corners)
{
    const auto exists = [&](std::uint32_t index) {
        return index < vertices.size() && Physics::IsUsable(vertices[index]);
    };
    if (!std::ranges::all_of(corners, exists))
        return false;

    const Vec3& first = vertices[corners[0]];
    return glm::length(glm::cross(vertices[corners[1]] - first, vertices[corners[2]] - first)) > SmallestDoubleArea;
}

} // namespace

struct CollisionMesh::Data {
    /// Only those that a kept triangle uses.
    std::vector<Vec3> Vertices;
    // Three to a triangle, counting into the packed `Vertices`.
    std::vector<int> Indices;

    std::once_flag TreeOnce;
    std::optional<Physics::TriangleTree> Tree;
    std::once_flag HullOnce;
    std::optional<Physics::ConvexHull> Hull;
};

CollisionMesh::CollisionMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices)
    : m_Data(std::make_unique<Data>())
{
    constexpr int Unused = -1;
    // Maps an old vertex index to its packed one. If (4, 2, 3) is the first triangle kept, it is
    // stored as 0, 1, 2, and a following (2, 4, 1) as 1, 0, 3.
    std::vector<int> keptAs(vertices.size(), Unused);
    // An incomplete triangle at the end is ignored: 7 indices give two triangles. Adding 2 on the
    // left, not subtracting it on the right, keeps an empty list from wrapping round.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
        if (!IsSound(vertices, corners))
            continue;

        for (const std::uint32_t corner : corners) {
            if (keptAs[corner] == Unused) {
                keptAs[corner] = static_cast<int>(m_Data->Vertices.size());
                m_Data->Vertices.push_back(vertices[corner]);
            }
            m_Data->Indices.push_back(keptAs[corner]);
        }
    }
}

CollisionMesh::~CollisionMesh() = default;

bool CollisionMesh::IsEmpty() const
{
    return m_Data->Indices.empty();
}

const Physics::TriangleTree& CollisionMesh::Tree() const
{
    // Threads that ask meanwhile wait for the one that builds, then share its result.
    std::call_once(m_Data->TreeOnce, [this] { m_Data->Tree.emplace(m_Data->Vertices, m_Data->Indices); });
    return *m_Data->Tree;
}

const Physics::ConvexHull& CollisionMesh::Hull() const
{
    std::call_once(m_Data->HullOnce, [this] { m_Data->Hull.emplace(m_Data->Vertices); });
    return *m_Data->Hull;
}

} // namespace Quarro
