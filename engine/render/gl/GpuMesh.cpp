/*
 * Packs a mesh into vertex, skin and index buffers and draws runs of instances with them. `Upload`
 * fills the buffers and records their attributes in one vertex array; `Draw` then points the
 * instance attributes at the array buffer that the caller has bound. `Upload` leaves one of the
 * mesh's own buffers bound there, so the instance buffer must be bound after it and before `Draw`.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/assets/Mesh.h"
#include "engine/render/gl/Calls.h"
#include "engine/render/gl/ShaderLimits.h"

#include <glm/gtc/color_space.hpp>

#include <vector>

namespace Quarro::Gl {

namespace {

// The order gives the attribute locations, which the shaders have to match. `FirstOfInstance`
// stays last, since an instance takes the locations from there upwards.
enum Attribute : GLuint { Position, Normal, TexCoord, VertexColor, Joints, Weights, FirstOfInstance };
// Holds only while `Instance` consists of whole `Vec4` values: three rows and four more make 7, at
// locations 6 to 12.
constexpr GLuint InstanceAttributeCount = sizeof(Instance) / sizeof(Vec4);

using Bytes4 = glm::vec<4, std::uint8_t>;

// The initial values serve meshes without normals or colours, which then face up and are white.
struct Vertex {
    Vec3 Position;
    Vec3 Normal = Axis::Up;
    Vec2 TexCoord;
    Bytes4 DisplayColor{255};
};

// Lives in a buffer of its own, so a mesh without joints spends no memory on it.
struct SkinVertex {
    Bytes4 Joints;
    Vec4 Weights;
};

/// A table stands in for the sRGB curve, whose powers would be most of an upload's time.
Bytes4 ToDisplayBytes(const Vec4& linear)
{
    static constexpr int LastStep = 4095;
    // Built once, at the first call. The input is grey, so one channel of the result is enough.
    static const auto table = [] {
        std::array<std::uint8_t, LastStep + 1> steps{};
        for (int step = 0; step <= LastStep; ++step) {
            const Vec3 display = glm::convertLinearToSRGB(Vec3(static_cast<float>(step) / LastStep));
            steps[step] = static_cast<std::uint8_t>(std::lround(255.0f * display.x));
        }
        return steps;
    }();
    const Vec4 bounded = glm::min(Vec4(1.0f), glm::max(Vec4(0.0f), linear));
    // The half rounds to the nearest step: 0.5 gives 2047.5 + 0.5 = 2048, and 1 gives 4095.5, cut
    // to the last step. Alpha bypasses the table and stays linear.
    const glm::ivec3 steps(Vec3(bounded) * Vec3(LastStep) + 0.5f);
    return {table[steps.x], table[steps.y], table[steps.z], static_cast<std::uint8_t>(255.0f * bounded.w)};
}

} // namespace

std::array<Vec4, 3> RowsOf(const Mat4& matrix)
{
    // GLM indexes a matrix by column, so the transpose makes the rows reachable. The fourth is (0,
    // 0, 0, 1) for an affine matrix and need not be sent.
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

std::size_t GpuMesh::BytesFor(const Mesh& mesh)
{
    return mesh.Positions.size() * sizeof(Vertex) + mesh.Joints.size() * sizeof(SkinVertex) +
           mesh.Indices.size() * sizeof(std::uint32_t);
}

void GpuMesh::Upload(const Mesh& mesh)
{
    // What has changed once will change again.
    const GLenum usage = m_Revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    m_Revision = mesh.Revision();

    // Bound first because the vertex array records both the attributes and the index buffer;
    // otherwise they would end up in another mesh's layout.
    glBindVertexArray(m_Layout);
    UploadVertices(mesh, usage);
    if (!mesh.Joints.empty())
        UploadJoints(mesh);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, mesh.Indices, usage);
    // A divisor of 1 advances the attribute once per instance instead of per vertex. The vertex
    // array keeps it, so `Draw` need not repeat it.
    for (GLuint attribute = 0; attribute < InstanceAttributeCount; ++attribute)
        glVertexAttribDivisor(FirstOfInstance + attribute, 1);
}

void GpuMesh::Draw(const SubMesh& part, std::size_t firstInstance, std::size_t instanceCount) const
{
    // OpenGL ES 3 cannot start a draw at an instance, so the attributes are moved there instead.
    glBindVertexArray(m_Layout);
    // An instance takes 7 * 16 = 112 bytes, so with `firstInstance` 10 the tint, attribute 3,
    // starts at 1120 + 48 = 1168.
    for (GLuint attribute = 0; attribute < InstanceAttributeCount; ++attribute) {
        SetAttribute(FirstOfInstance + attribute, 4, GL_FLOAT, sizeof(Instance),
                     firstInstance * sizeof(Instance) + attribute * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.IndexCount), GL_UNSIGNED_INT,
                            Offset(part.FirstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
}

void GpuMesh::UploadVertices(const Mesh& mesh, GLenum usage)
{
    std::vector<Vertex> vertices(mesh.Positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        Vertex& vertex = vertices[index];
        vertex.Position = mesh.Positions[index];
        // The optional arrays may be shorter than the positions; vertices past their end keep the
        // defaults.
        if (index < mesh.Normals.size())
            vertex.Normal = mesh.Normals[index];
        if (index < mesh.TexCoords.size())
            vertex.TexCoord = mesh.TexCoords[index];
        if (index < mesh.Colors.size())
            vertex.DisplayColor = ToDisplayBytes(mesh.Colors[index]);
    }
    Gl::Upload(GL_ARRAY_BUFFER, m_Vertices, vertices, usage);
    SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    SetAttribute(TexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, TexCoord));
    SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, DisplayColor));
}

void GpuMesh::UploadJoints(const Mesh& mesh)
{
    std::vector<SkinVertex> vertices(mesh.Joints.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].Weights = mesh.Joints[index].Weights;
        for (int slot = 0; slot < 4; ++slot) {
            // A joint past the limit is tied to the last one allowed. The limit can be at most
            // 256, as the index must fit into a byte.
            const int joint = std::min<int>(mesh.Joints[index].Joints[slot], ShaderLimits::MaxJoints - 1);
            vertices[index].Joints[slot] = static_cast<std::uint8_t>(joint);
        }
    }
    Gl::Upload(GL_ARRAY_BUFFER, m_Joints, vertices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(Joints);
    // The integer form keeps the indices whole; through `SetAttribute`, joint 255 would arrive as
    // 1.0.
    glVertexAttribIPointer(Joints, 4, GL_UNSIGNED_BYTE, sizeof(SkinVertex), Offset(offsetof(SkinVertex, Joints)));
    SetAttribute(Weights, 4, GL_FLOAT, sizeof(SkinVertex), offsetof(SkinVertex, Weights));
}

} // namespace Quarro::Gl
