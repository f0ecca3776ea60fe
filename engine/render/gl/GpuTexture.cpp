/*
 * Holds a texture's storage on the GPU, filled from pixels or, for a render target, by drawing.
 * `Upload` allocates when the size differs and copies pixels if there are some. `Face` then opens
 * one image of a render target for drawing, and `FinishDrawing` rebuilds its mipmaps afterwards.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/render/RenderTarget.h"

#include <bit>

namespace Quarro::Gl {

std::size_t GpuTexture::BytesFor(const Texture& texture)
{
    // Mipmaps add a third.
    return std::size_t{Texture::BytesPerPixel} * texture.Width * texture.Height * 4 / 3;
}

void GpuTexture::Upload(const Texture& texture)
{
    if (m_Size != Vec2i(texture.Width, texture.Height))
        Allocate(texture);
    m_Revision = texture.Revision();
    // The revision is already recorded, so a texture without pixels counts as uploaded too.
    if (texture.Pixels.empty())
        return;

    BindTexture(Unit::Upload, m_Name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Needs an earlier `Upload` of a render target, since `value` throws when there is no framebuffer.
Destination GpuTexture::Face(int face) const
{
    const Destination destination{.Framebuffer = m_Framebuffer.value(), .Size = m_Size, .RowOrder = -1.0f};
    destination.Bind();
    // The faces are consecutive constants, so face 3 is negative Y.
    const GLenum image = m_Target == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, m_Name, 0);
    return destination;
}

void GpuTexture::FinishDrawing() const
{
    if (!m_HasMipmaps)
        return;
    BindTexture(Unit::Upload, m_Name, 0, m_Target);
    glGenerateMipmap(m_Target);
}

void GpuTexture::Allocate(const Texture& texture)
{
    // Immutable storage cannot be resized, so a new name replaces the old one, which is deleted
    // here.
    m_Name = TextureObject();
    m_Size = {texture.Width, texture.Height};
    m_Bytes = BytesFor(texture);
    if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        m_Target = target->IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
        m_HasMipmaps = target->HasMipmaps();
        m_Framebuffer.emplace();
    }

    const auto longestSide = static_cast<unsigned>(std::max(m_Size.x, m_Size.y));
    BindTexture(Unit::Upload, m_Name, 0, m_Target);
    // A full chain down to one pixel: a longest side of 256 has a bit width of 9, for the levels
    // 256 to 1.
    glTexStorage2D(m_Target, m_HasMipmaps ? static_cast<GLsizei>(std::bit_width(longestSide)) : 1, GL_RGBA8, m_Size.x,
                   m_Size.y);
}

} // namespace Quarro::Gl
