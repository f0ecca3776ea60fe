#pragma once

#include "engine/render/gl/Device.h"

#include <cstdint>
#include <span>

namespace Quarro {

/// Blends a window-sized picture over everything. Most of such a picture is empty, and software GL pays for each pixel
/// all the same, so only the tiles that show something are drawn.
class OverlayPass {
public:
    explicit OverlayPass(Gl::Device& device);

    /// As `Renderer::SetOverlay`.
    void Set(std::span<const std::uint8_t> pixels, const Vec2i& size);
    /// Whether nothing beneath it can be seen.
    bool IsOpaque() const { return m_IsOpaque; }

    void Draw(const Gl::Destination& destination);

private:
    Gl::Device& m_Device;
    Gl::TextureObject m_Picture;
    Vec2i m_Size;
    Gl::VertexArray m_Layout;
    Gl::Buffer m_Runs;
    std::size_t m_RunCount = 0;
    bool m_IsOpaque = false;
};

} // namespace Quarro
