#pragma once

#include "engine/render/gl/Calls.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Quarro {
class Texture;
}

namespace Quarro::Gl {

/// A picture's pixels on the GPU, or the storage of a render target.
class GpuTexture {
public:
    static std::size_t BytesFor(const Texture& texture);

    /// The texture's revision when it was uploaded; 0 before, and after `Evict`.
    std::uint32_t Revision() const { return m_Revision; }
    std::size_t Bytes() const { return m_Bytes; }
    GLuint Name() const { return m_Name; }
    GLenum Target() const { return m_Target; }

    void Upload(const Texture& texture);
    /// A render target holds the only copy of its pixels.
    bool CanEvict() const { return m_Revision != 0 && !m_Framebuffer; }
    void Evict() { *this = GpuTexture(); }

    /// These two are for render targets.
    Destination Face(int face) const;
    void FinishDrawing() const;

    std::uint64_t LastUsedFrame = 0;

private:
    void Allocate(const Texture& texture);

    TextureObject m_Name;
    GLenum m_Target = GL_TEXTURE_2D;
    Vec2i m_Size;
    bool m_HasMipmaps = true;
    std::optional<Framebuffer> m_Framebuffer;
    std::uint32_t m_Revision = 0;
    std::size_t m_Bytes = 0;
};

} // namespace Quarro::Gl
