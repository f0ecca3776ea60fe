/*
 * Turns boxes and lines of text into one vertex list and the batches that divide it. Text is boxes
 * too: `DrawText` fetches glyphs from the font and sends them through `DrawBox`, so culling,
 * clipping and batching happen in one place. Batches follow the order of the calls and cover the
 * vertices without gaps. A box takes the clip that is on top of the stack when it is drawn.
 */
#include "engine/render/Canvas.h"

#include "engine/base/Text.h"
#include "engine/render/Font.h"

#include <array>

namespace Quarro {

namespace {

constexpr std::array<Vec2, 6> QuadCorners = {{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};

/// Tells the shader that a box takes nothing from its batch's picture.
constexpr Rect NoRegion{-1.0f, -1.0f, 0.0f, 0.0f};

} // namespace

void Canvas::Clear(const Vec2& size)
{
    m_Size = size;
    m_Vertices.clear();
    m_Batches.clear();
    m_Clips.clear();
}

void Canvas::DrawBox(const Rect& box, const BoxStyle& style)
{
    // Written as a negation so that a NaN size or alpha is refused too. Glyphs without ink, such
    // as spaces, end here.
    if (!(box.Width > 0.0f && box.Height > 0.0f && style.Tint.A > 0.0f))
        return;
    // Half of width plus height is never less than half the diagonal, so the test holds at any
    // rotation. A box of 30 by 40 gets 35, and its corners are 25 from the centre.
    const Vec2 reach(0.5f * (box.Width + box.Height));
    if (!Rect::FromCorners(-reach, m_Size + reach).Contains(box.Center()))
        return;

    const float angle = style.Rotation * Math::DegreesToRadians;
    const Vec2 right = angle == 0.0f ? Vec2(1.0f, 0.0f) : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 down(-right.y, right.x);
    const Vec2 halfSize = box.Size() * 0.5f;
    // A box of 100 by 20 with a radius of 50 gets 10, which makes its ends half circles.
    const float radius = Math::Clamp(style.CornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));

    const Rect& region = style.Picture ? style.Region : NoRegion;

    // This comes before the vertices are added, since a new batch takes the current vertex count
    // as its start.
    BatchFor(style.Picture).VertexCount += QuadCorners.size();
    for (const Vec2& corner : QuadCorners) {
        const Vec2 fromCenter = corner * box.Size() - halfSize;
        m_Vertices.push_back({
            .Position = box.Center() + right * fromCenter.x + down * fromCenter.y,
            .TexCoord = region.Min() + corner * region.Size(),
            .Tint = style.Tint.ToVector(),
            .FromCenter = fromCenter,
            .HalfSize = halfSize,
            .CornerRadius = radius,
            .BorderWidth = style.BorderWidth,
        });
    }
}

float Canvas::DrawText(Font& font, std::string_view text, const Vec2& pen, const TextStyle& style)
{
    const std::u32string characters = Text::DecodeUtf8(text);
    // Glyphs at their own size are sharp only on whole pixels.
    const Vec2 start = style.Scale == 1.0f ? glm::round(pen) : pen;
    // The rim of the whole line goes first, so no glyph's rim covers its neighbour's fill.
    if (style.OutlineWidth > 0.0f) {
        const Color rim = style.OutlineColor.WithAlpha(style.OutlineColor.A * style.Tint.A);
        DrawGlyphs(font, characters, start, style, rim, style.OutlineWidth);
    }
    return DrawGlyphs(font, characters, start, style, style.Tint, 0.0f);
}

void Canvas::PushClip(const Rect& clip)
{
    const Rect outer = m_Clips.empty() ? Rect::FromCorners(Vec2(0.0f), m_Size) : m_Clips.back();
    const Vec2 min = glm::max(clip.Min(), outer.Min());
    // The outer `max` keeps a clip that misses the earlier one empty instead of inside out: 0 to
    // 10 within 20 to 30 becomes 20 to 20.
    m_Clips.push_back(Rect::FromCorners(min, glm::max(min, glm::min(clip.Max(), outer.Max()))));
}

float Canvas::DrawGlyphs(Font& font, std::u32string_view text, Vec2 pen, const TextStyle& style, const Color& tint,
                         float spread)
{
    const float startX = pen.x;
    for (const char32_t character : text) {
        const Glyph& glyph = font.GetGlyph(character, style.Size, style.Bold, spread);
        DrawBox(Rect::FromCorners(pen + glyph.Box.Min() * style.Scale, pen + glyph.Box.Max() * style.Scale),
                {.Tint = tint, .Picture = glyph.Page, .Region = glyph.Region});
        pen.x += glyph.Advance * style.Scale;
    }
    return pen.x - startX;
}

Canvas::Batch& Canvas::BatchFor(const std::shared_ptr<Texture>& picture)
{
    const std::optional<Rect> clip = m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
    const auto suits = [&](const Batch& batch) {
        return batch.Clip == clip && (!picture || !batch.Picture || batch.Picture == picture);
    };
    if (m_Batches.empty() || !suits(m_Batches.back()))
        m_Batches.push_back({.Clip = clip, .FirstVertex = m_Vertices.size()});
    // A batch that plain boxes opened takes the first picture that comes along, and from then on
    // refuses others.
    if (!m_Batches.back().Picture)
        m_Batches.back().Picture = picture;
    return m_Batches.back();
}

} // namespace Quarro
