/*
 * Refills a mesh over the builder's lifetime: construction empties the arrays, Add appends four
 * vertices and two triangles, and destruction spans all indices with one submesh.
 */
#include "engine/render/QuadMeshBuilder.h"

#include "engine/assets/Mesh.h"

#include <glm/gtc/color_space.hpp>

namespace Quarro {

QuadMeshBuilder::QuadMeshBuilder(Mesh& mesh) : m_Mesh(mesh)
{
    mesh.Positions.clear();
    mesh.TexCoords.clear();
    mesh.Colors.clear();
    mesh.Indices.clear();
}

QuadMeshBuilder::~QuadMeshBuilder()
{
    m_Mesh.SubMeshes = {{0, static_cast<std::uint32_t>(m_Mesh.Indices.size())}};
    m_Mesh.MarkChanged();
}

void QuadMeshBuilder::Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color, const Rect& region)
{
    const auto first = static_cast<std::uint32_t>(m_Mesh.Positions.size());
    // Only the colour channels are converted; alpha stays as it is.
    const Vec4 linear = glm::convertSRGBToLinear(color.ToVector());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Corner (0, 0) lands at the upper left, so V grows downwards.
        m_Mesh.Positions.push_back(center + right * (2.0f * corner.x - 1.0f) - up * (2.0f * corner.y - 1.0f));
        m_Mesh.TexCoords.push_back(region.Min() + corner * region.Size());
        m_Mesh.Colors.push_back(linear);
    }
    // The second quad starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        m_Mesh.Indices.push_back(first + corner);
}

} // namespace Quarro
