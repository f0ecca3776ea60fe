/*
 * Holds the colour and depth that a scene is drawn into. `Begin` binds and prepares it, and after
 * drawing `Resolve` hands out the colour as a plain texture, first merging the samples if there
 * are several.
 */
#include "engine/render/passes/SceneBuffer.h"

namespace Quarro {

SceneBuffer::SceneBuffer(const Vec2i& size, int samples) : m_Color(size), m_Samples(samples)
{
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled.emplace().Target);
        Attach(m_Multisampled->Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Attaches to the framebuffer bound at this moment: the multisampled one if made above,
    // otherwise the one that making `m_Color` left bound.
    Attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SceneBuffer::Begin() const
{
    Gl::Destination{m_Multisampled ? m_Multisampled->Target : m_Color.Target, Size()}.Bind();
    // Clearing obeys the depth mask, so with writes still off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

const Gl::ColorBuffer& SceneBuffer::Resolve() const
{
    if (m_Multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Multisampled->Target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Color.Target);
        // Merging samples needs source and destination rectangles of the same size.
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return m_Color;
}

void SceneBuffer::Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // With 0 samples this gives ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, format, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace Quarro
