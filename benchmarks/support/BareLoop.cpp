/*
 * Merges the meshes of all visible drawables into one vertex and one index buffer on construction,
 * then draws them with a single call. Positions are fixed in world space at that moment, so later
 * movement of objects is not seen, while the camera's matrix is read afresh in each Draw. A
 * current OpenGL context is needed throughout, and a main camera for drawing.
 */
#include "benchmarks/support/BareLoop.h"

#include "engine/assets/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

namespace Quarro::Testing {
namespace {

// Each source begins right after the opening bracket, because GLSL ES accepts `#version` only at
// the very start.
constexpr std::pair<GLenum, const char*> Shaders[] = {
    {GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec4 color;
        uniform mat4 clipFromWorld;
        out vec4 shade;
        void main() { shade = color; gl_Position = clipFromWorld * vec4(position, 1.0); })"},
    {GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        in vec4 shade;
        out vec4 pixel;
        void main() { pixel = shade; })"},
};

struct Vertex {
    Vec3 Position;
    Vec4 Color;
};

} // namespace

BareLoop::BareLoop()
    : m_Scene(glm::round(Vec2(Renderer::ScreenSize()) * GraphicsSettings::Get().RenderScale), 0),
      m_Program(glCreateProgram())
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Drawable* drawable : RenderScene::Get().Drawables.Members()) {
        if (!drawable->IsVisible())
            continue;
        const Mesh& mesh = *drawable->SharedMesh();
        // Indices are shifted by the vertices gathered so far, so this must run before the mesh's
        // own are added: after a mesh of 4 vertices, index 2 becomes 6.
        for (const std::uint32_t index : mesh.Indices)
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
        for (std::size_t index = 0; index < mesh.Positions.size(); ++index) {
            vertices.push_back({drawable->Placement() * Vec4(mesh.Positions[index], 1.0f),
                                mesh.Colors.empty() ? Vec4(1.0f) : mesh.Colors[index]});
        }
    }
    m_IndexCount = static_cast<GLsizei>(indices.size());
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(m_Layout);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, m_Vertices, vertices, GL_STATIC_DRAW);
    // Locations 0 and 1 and their component counts must match the inputs of the vertex shader.
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Color));

    for (const auto& [stage, source] : Shaders) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_Program, shader);
        // Only marks the shader for deletion: it lives on while attached and goes with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(m_Program);
}

BareLoop::~BareLoop()
{
    glDeleteProgram(m_Program);
}

void BareLoop::Draw() const
{
    m_Scene.Begin();
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUseProgram(m_Program);
    const Mat4 clipFromWorld = Camera::Main()->CurrentView().ClipFromWorld();
    glUniformMatrix4fv(glGetUniformLocation(m_Program, "clipFromWorld"), 1, GL_FALSE, glm::value_ptr(clipFromWorld));
    glBindVertexArray(m_Layout);
    glDrawElements(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_INT, nullptr);

    const Vec2i window = Renderer::ScreenSize();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scene's size follows the render scale and may differ from the window's, hence the linear
    // filter.
    glBlitFramebuffer(0, 0, m_Scene.Size().x, m_Scene.Size().y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

} // namespace Quarro::Testing
