/*
 * Draws a picture made on the CPU over the destination, leaving out its empty parts. `Set`
 * examines it tile by tile, joins neighbouring tiles that show something into runs, and uploads
 * the runs and the pixels; `Draw` then draws one quad for each run. A picture that is empty or has
 * too few bytes for its size leaves no runs, so that nothing is drawn, and does not count as
 * opaque.
 */
#include "engine/render/passes/OverlayPass.h"

#include <cstring>
#include <vector>

namespace Quarro {

namespace {

constexpr int TileSize = 32;
constexpr std::uint32_t AlphaBits = 0xFF000000;

/// The bits that any pixel of a tile has, and those that all have.
struct TileBits {
    std::uint32_t Any = 0;
    std::uint32_t All = ~0u;
};

// `end` is just past the last pixel. The bytes are copied out because the row need not be aligned
// for 32-bit reads.
TileBits Examine(const std::uint8_t* pixels, int width, const Vec2i& min, const Vec2i& end)
{
    TileBits bits;
    for (int y = min.y; y < end.y; ++y) {
        const std::uint8_t* row = pixels + sizeof(std::uint32_t) * width * y;
        for (int x = min.x; x < end.x; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + sizeof(pixel) * x, sizeof(pixel));
            bits.Any |= pixel;
            bits.All &= pixel;
        }
    }
    return bits;
}

} // namespace

OverlayPass::OverlayPass(Gl::Device& device) : m_Device(device)
{
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Runs);
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vec4), 0);
    // Moves on once per instance, so that the four corners of a quad share one run.
    glVertexAttribDivisor(0, 1);
}

void OverlayPass::Set(std::span<const std::uint8_t> pixels, const Vec2i& size)
{
    m_RunCount = 0;
    m_IsOpaque = size.x > 0 && size.y > 0 && pixels.size() >= sizeof(std::uint32_t) * size.x * size.y;
    if (!m_IsOpaque)
        return;

    std::vector<Vec4> runs;
    for (int y = 0; y < size.y; y += TileSize) {
        // Reset for each row of tiles, so that no run wraps round to the next.
        bool isInRun = false;
        for (int x = 0; x < size.x; x += TileSize) {
            const Vec2i end = glm::min(Vec2i(x, y) + TileSize, size);
            const TileBits bits = Examine(pixels.data(), size.x, {x, y}, end);
            m_IsOpaque = m_IsOpaque && (bits.All & AlphaBits) == AlphaBits;
            // Left, top, right and bottom as shares of the picture. In one 100 pixels wide, the
            // fourth tile is cut off at the edge and reaches from 0.96 to 1.
            const Vec4 tile = Vec4(x, y, end) / Vec4(size, size);
            // Only the right edge moves, as the tiles of a row share their top and bottom. Any set
            // bit counts, not just alpha, because under the blending in `Draw` a colour without
            // alpha still adds light.
            if (bits.Any != 0 && isInRun)
                runs.back().z = tile.z;
            else if (bits.Any != 0)
                runs.push_back(tile);
            isInRun = bits.Any != 0;
        }
    }
    m_RunCount = runs.size();
    Gl::Upload(GL_ARRAY_BUFFER, m_Runs, runs);

    // A picture of the same size reuses the texture's storage.
    if (std::exchange(m_Size, size) != size) {
        m_Picture = Gl::TextureObject();
        Gl::AllocateTexture(m_Picture, GL_RGBA8, size, GL_LINEAR);
    }
    Gl::BindTexture(Gl::Unit::Upload, m_Picture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void OverlayPass::Draw(const Gl::Destination& destination)
{
    if (m_RunCount == 0)
        return;

    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours are taken as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Device.Use(Gl::Shader::Overlay).Set("uRowOrder", destination.RowOrder);
    Gl::BindTexture(Gl::Unit::Main, m_Picture);
    glBindVertexArray(m_Layout);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(m_RunCount));
}

} // namespace Quarro
