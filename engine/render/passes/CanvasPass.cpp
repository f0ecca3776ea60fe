/*
 * Uploads a canvas's vertices at once and draws them batch by batch, each with its own clip and
 * picture. The constructor fixes the vertex layout; `Draw` sets blending, depth test and culling
 * and leaves them so.
 */
#include "engine/render/passes/CanvasPass.h"

#include "engine/render/Canvas.h"

#include <algorithm>

namespace Quarro {

namespace {

void ApplyClip(const std::optional<Rect>& clip, const Canvas& canvas, const Gl::Destination& destination)
{
    Gl::SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const Vec2 scale = Vec2(destination.Size) / canvas.Size();
    const Vec2i min(Math::RoundToInt(clip->X * scale.x), Math::RoundToInt(clip->Y * scale.y));
    const Vec2i size(Math::RoundToInt(clip->Width * scale.x), Math::RoundToInt(clip->Height * scale.y));
    // glScissor counts rows from the bottom, so unless the row order is negative the clip is
    // turned over: on a destination 600 high, a clip at 100 with height 50 starts at 600 - 100 -
    // 50 = 450.
    glScissor(min.x, destination.RowOrder < 0.0f ? min.y : destination.Size.y - min.y - size.y, size.x, size.y);
}

} // namespace

CanvasPass::CanvasPass(Gl::Device& device) : m_Device(device)
{
    std::ranges::fill(m_White.Pixels, 255);

    using Vertex = Canvas::Vertex;
    glBindVertexArray(m_Layout);
    // The vertex array records the buffer bound when each attribute is set, so both binds come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, TexCoord));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Tint));
    Gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, FromCenter));
    Gl::SetAttribute(4, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, CornerRadius));
}

void CanvasPass::Draw(const Canvas& canvas, const Gl::Destination& destination)
{
    if (canvas.Batches().empty())
        return;

    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With row order 1 on a canvas 200 high, y 0 maps to 1 and y 200 to -1; with row order -1 the
    // ends swap.
    const Vec2 flip(1.0f, -destination.RowOrder);
    m_Device.Use(Gl::Shader::Canvas).Set("uProjection", Vec4(2.0f * flip / canvas.Size(), -flip));

    glBindVertexArray(m_Layout);
    Gl::Upload(GL_ARRAY_BUFFER, m_Vertices, canvas.Vertices());
    for (const Canvas::Batch& batch : canvas.Batches()) {
        ApplyClip(batch.Clip, canvas, destination);
        m_Device.Bind(Gl::Unit::Main, batch.Picture ? *batch.Picture : m_White, Gl::Sampling::Full);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.FirstVertex), static_cast<GLsizei>(batch.VertexCount));
        ++m_Device.Statistics.Batches;
    }
    // Left on, it would clip later draws and clears too.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Quarro
