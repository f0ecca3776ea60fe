#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Quarro {
class Mesh;
struct SubMesh;
} // namespace Quarro

namespace Quarro::Gl {

/// One copy of a mesh in a draw, as Placement.glsl reads it.
struct Instance {
    std::array<Vec4, 3> Placement;
    Vec4 Tint;
    Vec4 Emission;
    Vec4 Finish;
    /// Scale and offset of the main texture's coordinates.
    Vec4 Tile;
};

/// The three upper rows of a matrix.
std::array<Vec4, 3> RowsOf(const Mat4& matrix);

class GpuMesh {
public:
    static std::size_t BytesFor(const Mesh& mesh);

    /// The mesh's revision when it was uploaded; 0 before.
    std::uint32_t Revision() const { return m_Revision; }
    void Upload(const Mesh& mesh);

    /// Draws a run of the instances in the bound array buffer.
    void Draw(const SubMesh& part, std::size_t firstInstance, std::size_t instanceCount) const;

private:
    void UploadVertices(const Mesh& mesh, GLenum usage);
    void UploadJoints(const Mesh& mesh);

    VertexArray m_Layout;
    Buffer m_Vertices;
    Buffer m_Joints;
    Buffer m_Indices;
    std::uint32_t m_Revision = 0;
};

} // namespace Quarro::Gl
