/*
 * Breaks coloured text into lines when it is built and draws them when painted. Each span is cut
 * into words, which go onto the last line or open a new one. Spans share that line, so a change of
 * colour does not break it. Measuring and drawing use one glyph size, scaled to the font size of
 * the layout.
 */
#include "engine/ui/TextBlock.h"

#include "engine/base/Text.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace Quarro {

namespace {

constexpr float GlyphSize = 36.0f;
constexpr float OutlineWidth = 3.0f;
constexpr Color OutlineColor{0.02f, 0.03f, 0.06f, 0.85f};

/// The first word of the text with the blank after it, or its leading line feed.
std::string_view FirstWord(std::string_view text)
{
    // "to be" gives "to ", and "ab\ncd" gives "ab", leaving the line feed to come alone next. Text
    // that is not empty never gives an empty word, without which the loop in `Append` would not
    // end.
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    return text.substr(0, end == 0 || text.substr(end).starts_with(' ') ? end + 1 : end);
}

} // namespace

TextBlock::TextBlock(Font& font, std::span<const TextSpan> spans, const UiLayout& layout) : m_Layout(layout)
{
    if (spans.empty())
        return;

    // From here on there is always a last line to append to. A span without text still gives a
    // block one line high.
    m_Lines.emplace_back();
    for (const TextSpan& span : spans)
        Append(font, span);

    const LineMetrics metrics = font.Metrics(GlyphSize);
    m_Ascent = metrics.Ascent * layout.FontSize / GlyphSize;
    m_LineHeight = metrics.Height * layout.FontSize / GlyphSize;
    m_Size = {std::ranges::max_element(m_Lines, {}, &Line::Width)->Width,
              m_LineHeight * static_cast<float>(m_Lines.size())};
}

void TextBlock::Paint(Canvas& canvas, Font& font, const Vec2& corner, float scale, const UiLook& look) const
{
    TextStyle style{.Size = GlyphSize,
                    .Scale = scale * m_Layout.FontSize / GlyphSize,
                    .Bold = m_Layout.IsBold,
                    .OutlineWidth = look.HasTextOutline ? OutlineWidth : 0.0f,
                    .OutlineColor = OutlineColor};
    float baseline = m_Ascent;
    for (const Line& line : m_Lines) {
        // Lines are aligned within the widest one, not the wrap width. Layout units are scaled
        // here, while `corner` is already in canvas units.
        Vec2 pen = corner + Vec2(AlignedStart(m_Layout.Align, line.Width, m_Size.x), baseline) * scale;
        for (const TextSpan& span : line.Spans) {
            style.Tint = span.Tint.value_or(look.TextColor);
            pen.x += canvas.DrawText(font, span.Text, pen, style);
        }
        baseline += m_LineHeight;
    }
}

void TextBlock::Append(Font& font, const TextSpan& span)
{
    for (std::string_view rest = span.Text; !rest.empty();) {
        const std::string_view word = FirstWord(rest);
        rest.remove_prefix(word.size());
        if (word == "\n") {
            m_Lines.emplace_back();
            continue;
        }

        const float width = Measure(font, word);
        // A wrap width of 0 or less turns wrapping off.
        if (m_Layout.WrapWidth <= 0.0f || width <= m_Layout.WrapWidth) {
            AppendPiece(word, width, span);
            continue;
        }
        // A word that no line could hold is broken wherever the line ends.
        for (const char32_t character : Text::DecodeUtf8(word)) {
            const std::string letter = Text::EncodeUtf8({&character, 1});
            AppendPiece(letter, Measure(font, letter), span);
        }
    }
}

void TextBlock::AppendPiece(std::string_view text, float width, const TextSpan& span)
{
    const float used = m_Lines.back().Width;
    // At a wrap width of 100 with 60 used, a word of 45 opens a new line. An empty line takes the
    // piece whatever its width, or a letter wider than the line would leave an empty line above
    // it.
    if (m_Layout.WrapWidth > 0.0f && used > 0.0f && used + width > m_Layout.WrapWidth)
        m_Lines.emplace_back();

    Line& line = m_Lines.back();
    // Pieces of one colour are joined, so `Paint` draws them in one call.
    if (line.Spans.empty() || line.Spans.back().Tint != span.Tint)
        line.Spans.push_back({.Tint = span.Tint});
    line.Spans.back().Text += text;
    line.Width += width;
}

float TextBlock::Measure(Font& font, std::string_view text) const
{
    return font.Measure(text, GlyphSize, m_Layout.IsBold) * m_Layout.FontSize / GlyphSize;
}

} // namespace Quarro
