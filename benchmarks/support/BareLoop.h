#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/passes/SceneBuffer.h"

namespace Quarro::Testing {

/// The least that OpenGL ES can do for what the last frame showed: the same triangles, already in the world's space, in
/// one draw with a colour for each vertex, at the same resolution, and copied to the window.
class BareLoop {
public:
    BareLoop();
    ~BareLoop();

    void Draw() const;

private:
    SceneBuffer m_Scene;
    Gl::VertexArray m_Layout;
    Gl::Buffer m_Vertices;
    Gl::Buffer m_Indices;
    GLsizei m_IndexCount = 0;
    GLuint m_Program;
};

} // namespace Quarro::Testing
