/*
 * Wraps short runs of GL calls that bind, allocate and draw, and that leave their bindings behind
 * as global state. Storage is allocated through `Unit::Upload`, so the units that shaders sample
 * keep their textures.
 */
#include "engine/render/gl/Calls.h"

namespace Quarro::Gl {

void Destination::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
}

// Leaves its own framebuffer bound, so a caller binds its destination again before drawing
// elsewhere.
ColorBuffer::ColorBuffer(const Vec2i& size) : Size(size)
{
    AllocateTexture(Picture, GL_RGBA8, size, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Picture, 0);
}

void BindTexture(Unit unit, GLuint texture, GLuint sampler, GLenum target)
{
    // The texture goes to whichever unit is active, so this comes first; the sampler names its
    // unit itself.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    glBindTexture(target, texture);
    glBindSampler(static_cast<GLuint>(unit), sampler);
}

void AllocateTexture(GLuint texture, GLenum format, const Vec2i& size, GLint filter)
{
    BindTexture(Unit::Upload, texture);
    // This storage is immutable: a name can pass through here once, and another size needs a new
    // name.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

int GetInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The layout remembers the array buffer bound at this moment; binding another one later does
    // not redirect the attribute.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), Offset(offset));
}

void DrawQuad()
{
    // Leaves the last mesh's layout, so its attributes and buffers play no part in the quad.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace Quarro::Gl
