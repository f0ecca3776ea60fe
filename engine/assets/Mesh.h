#pragma once

#include "engine/assets/Resource.h"
#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quarro {

/// The run of a mesh's indices that one material slot draws.
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// The joints that move one vertex. Weights sum to 1.
struct VertexJoints {
    std::array<std::uint16_t, 4> Joints{};
    Vec4 Weights{};
};

/// Indexed triangles in engine axes. For a triangle (a, b, c), cross(b - a, c - a) points out of its front,
/// so front faces run clockwise on screen. Each vertex array is empty or as long as `Positions`.
/// A loaded mesh always has normals, only finite numbers and only indices that are in range.
class Mesh : public Resource {
public:
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    /// (0, 0) is the top left corner of a texture.
    std::vector<Vec2> TexCoords;
    /// Linear red, green, blue and alpha.
    std::vector<Vec4> Colors;
    /// Indices into the `Skin` of the node that draws the mesh.
    std::vector<VertexJoints> Joints;

    std::vector<std::uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;
    Bounds LocalBounds;

    void RecalculateBounds();
    /// Gives each vertex the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
};

/// Binds a mesh to a skeleton.
struct Skin {
    /// The template node of each joint.
    std::vector<int> JointNodes;
    /// For each joint, from mesh space to the joint's space in the bind pose.
    std::vector<Mat4> InverseBindMatrices;
};

} // namespace Quarro
