/*
 * Builds solids of known volume and compares that with the volume summed from their triangles,
 * once as built and once mirrored. A hole or a triangle turned the wrong way changes the sum.
 */
#include "sandbox/content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Quarro::Sandbox {
namespace {

/// The enclosed volume, which comes out right only for a closed solid whose triangles all face outwards.
float Volume(const MeshBuilder& mesh)
{
    // For a closed solid the choice of apex makes no difference. A point off the origin keeps a
    // missing face from going unnoticed because its plane passes through the apex.
    const Vec3 apex(7, -3, 5);
    const MeshSurface& surface = mesh.Surfaces().front();
    float volume = 0.0f;
    for (std::size_t i = 0; i < surface.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return surface.Vertices[surface.Indices[i + k]].Position - apex; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(glm::dot(facing, surface.Vertices[surface.Indices[i]].Normal), 0.0f);
        // The signed volume of the tetrahedron between the triangle and the apex; parts outside
        // the solid cancel out.
        volume += glm::dot(corner(0), facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards)
{
    const Ring concave{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    // The concave ring has area 3, so a depth of 2 gives 6 in either direction. The beam is 5 long
    // and 1 by 2 across, and the faceted sphere stays a little below 4.19.
    const std::pair<MeshBuilder, float> cases[] = {
        {MeshBuilder().Box({1, 2, 3}, {1, 2, 3}), 6.0f},
        {MeshBuilder().Beam({0, 0, 0}, {0, -3, 4}, {1, 2}), 10.0f},
        {MeshBuilder().Taper({}, {3, 3}, {0, 0}, 2), 6.0f},
        {MeshBuilder().Extrude(concave, {0, 0, 2}), 6.0f},
        {MeshBuilder().Extrude(concave, {0, 0, -2}), 6.0f},
        {MeshBuilder().Smooth(true).Sphere({}, {1, 1, 1}, 64, 32), 4.17f},
    };
    for (const auto& [solid, volume] : cases) {
        EXPECT_NEAR(Volume(solid), volume, 0.01f);

        MeshBuilder mirrored;
        // A scale of -1 on one axis reverses the winding, so the triangles have to be turned back
        // for the volume to stay positive.
        const auto placed = mirrored.At({1, 0, 0}, Vec3(10, 20, 30), {-1, 1, 1});
        EXPECT_NEAR(Volume(mirrored.Append(solid)), volume, 0.01f);
    }
}

} // namespace
} // namespace Quarro::Sandbox
