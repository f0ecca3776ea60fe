#pragma once

#include "engine/base/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiStyle.h"

#include <span>
#include <vector>

namespace Quarro {

class Canvas;
class Font;

/// Text broken into lines and measured, ready to be painted at any scale.
///
/// Every size is stretched from glyphs of one size. A label can then grow smoothly as the player nears it, and all the
/// text on the screen shares one picture, and so one draw.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(Font& font, std::span<const TextSpan> spans, const UiLayout& layout);

    /// UI pixels.
    Vec2 Size() const { return m_Size; }

    /// Paints it with its top left corner at a pixel of the canvas; a UI pixel is `scale` of those.
    void Paint(Canvas& canvas, Font& font, const Vec2& corner, float scale, const UiLook& look) const;

private:
    struct Line {
        std::vector<TextSpan> Spans;
        float Width = 0.0f;
    };

    void Append(Font& font, const TextSpan& span);
    void AppendPiece(std::string_view text, float width, const TextSpan& span);
    float Measure(Font& font, std::string_view text) const;

    UiLayout m_Layout;
    std::vector<Line> m_Lines;
    float m_Ascent = 0.0f;
    float m_LineHeight = 0.0f;
    Vec2 m_Size;
};

/// Where content of some size starts within a room of another.
constexpr float AlignedStart(UiAlign align, float size, float room)
{
    if (align == UiAlign::Start)
        return 0.0f;
    return align == UiAlign::End ? room - size : (room - size) * 0.5f;
}

} // namespace Quarro
