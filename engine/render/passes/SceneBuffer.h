#pragma once

#include "engine/render/gl/Calls.h"

#include <optional>

namespace Quarro {

/// The colour and depth that a scene is drawn into, with several samples a pixel when anti-aliasing is on.
class SceneBuffer {
public:
    SceneBuffer(const Vec2i& size, int samples);

    Vec2i Size() const { return m_Color.Size; }
    int Samples() const { return m_Samples; }

    /// Makes it the place to draw, with depth cleared. The sky leaves no pixel's colour as it was.
    void Begin() const;
    const Gl::ColorBuffer& Resolve() const;

private:
    struct Multisampled {
        Gl::Renderbuffer Color;
        Gl::Framebuffer Target;
    };

    void Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    Gl::ColorBuffer m_Color;
    int m_Samples;
    Gl::Renderbuffer m_Depth;
    std::optional<Multisampled> m_Multisampled;
};

} // namespace Quarro
