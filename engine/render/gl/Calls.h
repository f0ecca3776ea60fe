#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <iterator>

/// Runs of GL calls that every pass needs.
namespace Quarro::Gl {

/// Where the shaders' samplers and blocks are always found. `Program` binds them by name.
enum class Unit : GLuint { Main, Second, Third, SkyCube, Air, ShadowMap, LampCells, Upload };
enum class Block : GLuint { Frame, Lamps, Skeleton };

/// Somewhere to draw.
struct Destination {
    /// 0 for the window.
    GLuint Framebuffer = 0;
    Vec2i Size;
    /// 1 for the window, whose first row is at the bottom; -1 for a texture, whose first row is its top.
    float RowOrder = 1.0f;

    void Bind() const;
};

/// A texture of one level that is drawn into and then read with smooth filtering.
struct ColorBuffer {
    explicit ColorBuffer(const Vec2i& size);

    Destination AsDestination() const { return {Target, Size}; }

    Vec2i Size;
    TextureObject Picture;
    Framebuffer Target;
};

/// Sampler 0 leaves the texture's own filtering in force.
void BindTexture(Unit unit, GLuint texture, GLuint sampler = 0, GLenum target = GL_TEXTURE_2D);
/// Gives a new texture one level, clamped at its edges.
void AllocateTexture(GLuint texture, GLenum format, const Vec2i& size, GLint filter);
void SetEnabled(GLenum capability, bool enabled);
int GetInteger(GLenum name);

/// Replaces a buffer's content, leaving it bound. Draws that still use the old content are not waited for.
template <class Container>
void Upload(GLenum target, GLuint buffer, const Container& elements, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer);
    const auto bytes = static_cast<GLsizeiptr>(std::size(elements) * sizeof(*std::data(elements)));
    glBufferData(target, bytes, std::data(elements), usage);
}

/// An offset into the bound buffer, in the form that GL takes it.
inline const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Switches an attribute on and feeds it from the bound array buffer. Whole numbers arrive as 0 to 1.
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

/// For shaders that make the corners of a quad from their vertex number.
void DrawQuad();

} // namespace Quarro::Gl
