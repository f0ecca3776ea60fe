#pragma once

#include "engine/base/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Quarro {

class AssetSource;
class Texture;

/// One character at one size. Lengths are pixels.
struct Glyph {
    float Advance = 0.0f;
    /// The inked box, from the pen on the baseline, with y growing downwards. Empty for a space.
    Rect Box;
    /// White, with the coverage as alpha; null when the box is empty.
    std::shared_ptr<Texture> Page;
    /// Where the box lies on the page, 0 to 1.
    Rect Region;
};

/// Pixels, all positive.
struct LineMetrics {
    float Ascent = 0.0f;
    float Descent = 0.0f;
    float Height = 0.0f;
};

/// A typeface that rasterises characters as they are asked for. It needs no graphics. A size is the height of the em
/// in pixels, rounded to a whole number. It may be made on any thread and is then used on the main one.
class Font {
public:
    static constexpr int MaxSize = 256;

    /// From the bytes of a TrueType or OpenType file; throws `AssetError` for anything else.
    explicit Font(std::string file);
    ~Font();

    static std::shared_ptr<Font> Load(AssetSource& source);
    /// The system's sans-serif face, which has Latin and Cyrillic. It stays loaded while somebody holds it.
    static std::shared_ptr<Font> Default();

    /// `spread` grows the shape by that many pixels all round, for an outline. Good until the next call.
    const Glyph& GetGlyph(char32_t character, float size, bool bold = false, float spread = 0.0f);
    LineMetrics Metrics(float size);
    /// How far one line of UTF-8 text moves the pen.
    float Measure(std::string_view text, float size, bool bold = false);

private:
    class Face;

    Glyph Rasterise(char32_t character, int size, bool bold, int spread);
    Vec2i Reserve(const Vec2i& size);

    std::unique_ptr<Face> m_Face;
    std::map<std::tuple<char32_t, int, bool, int>, Glyph> m_Glyphs;

    /// Glyphs are packed on shelves, left to right and top to bottom.
    std::shared_ptr<Texture> m_Page;
    int m_PageCount = 0;
    Vec2i m_Cursor;
    int m_ShelfHeight = 0;
};

} // namespace Quarro
