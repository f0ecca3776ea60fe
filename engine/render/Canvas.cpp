#include "engine/render/Canvas.h"

#include "engine/base/Text.h"
#include "engine/render/Font.h"

#include <array>

namespace Quarro {

namespace {

constexpr std::array<Vec2, 6> QuadCorners = {{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};

constexpr float Diagonal = 0.7071f;
constexpr std::array<Vec2, 8> OutlineSteps = {{{1, 0},
                                               {-1, 0},
                                               {0, 1},
                                               {0, -1},
                                               {Diagonal, Diagonal},
                                               {-Diagonal, Diagonal},
                                               {Diagonal, -Diagonal},
                                               {-Diagonal, -Diagonal}}};

} // namespace

void Canvas::DrawBox(const Rect& box, const BoxStyle& style)
{
    if (!(box.Width > 0.0f && box.Height > 0.0f && style.Tint.A > 0.0f))
        return;

    const float angle = style.Rotation * Math::DegreesToRadians;
    const Vec2 right(std::cos(angle), std::sin(angle));
    const Vec2 down(-right.y, right.x);
    const Vec2 halfSize = box.Size() * 0.5f;
    const float radius = Math::Clamp(style.CornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));

    BatchFor(style.Picture).VertexCount += QuadCorners.size();
    for (const Vec2& corner : QuadCorners) {
        const Vec2 fromCenter = corner * box.Size() - halfSize;
        m_Vertices.push_back({
            .Position = box.Center() + right * fromCenter.x + down * fromCenter.y,
            .TexCoord = style.Region.Min() + corner * style.Region.Size(),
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
    // Glyphs are sharp only on whole pixels.
    const Vec2 start = glm::round(pen);
    if (style.OutlineWidth > 0.0f) {
        const Color rim = style.OutlineColor.WithAlpha(style.OutlineColor.A * style.Tint.A);
        for (const Vec2& step : OutlineSteps)
            DrawGlyphs(font, characters, start + step * style.OutlineWidth, style, rim);
    }
    return DrawGlyphs(font, characters, start, style, style.Tint);
}

void Canvas::PushClip(const Rect& clip)
{
    const Rect outer = m_Clips.empty() ? Rect::FromCorners(Vec2(0.0f), m_Size) : m_Clips.back();
    const Vec2 min = glm::max(clip.Min(), outer.Min());
    m_Clips.push_back(Rect::FromCorners(min, glm::max(min, glm::min(clip.Max(), outer.Max()))));
}

float Canvas::DrawGlyphs(Font& font, std::u32string_view text, Vec2 pen, const TextStyle& style, const Color& tint)
{
    const float startX = pen.x;
    for (const char32_t character : text) {
        const Glyph glyph = font.GetGlyph(character, style.Size, style.Bold);
        DrawBox(Rect::FromCorners(pen + glyph.Box.Min(), pen + glyph.Box.Max()),
                {.Tint = tint, .Picture = glyph.Page, .Region = glyph.Region});
        pen.x += glyph.Advance;
    }
    return pen.x - startX;
}

Canvas::Batch& Canvas::BatchFor(const std::shared_ptr<Texture>& picture)
{
    const std::optional<Rect> clip = m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
    if (m_Batches.empty() || m_Batches.back().Picture != picture || m_Batches.back().Clip != clip)
        m_Batches.push_back({.Picture = picture, .Clip = clip, .FirstVertex = m_Vertices.size()});
    return m_Batches.back();
}

} // namespace Quarro
