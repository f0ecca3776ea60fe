/*
 * Rasterises glyphs with FreeType when they are first asked for and packs their coverage into
 * texture pages. `GetGlyph` rounds the request to a key, and on a miss `Rasterise` shapes the
 * outline, reserves room and copies the bitmap. FreeType reuses one glyph slot for a face, so the
 * bitmap has to be copied before the next character is loaded. `Measure` takes the same path, so
 * it fills the cache and adds up the advances that drawing uses.
 */
#include "engine/render/Font.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Texture.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Quarro {

namespace {

constexpr const char* DefaultFontFile = "/usr/share/fonts/opentype/inter/Inter-Medium.otf";
constexpr int PageSize = 1024;
/// Beyond this the cache starts afresh: chat can bring any number of different characters.
constexpr int MaxPages = 4;
/// Keeps a glyph's neighbours out of its filtered edge.
constexpr int Padding = 4;
constexpr float UnitsPerPixel = 64.0f;
constexpr float BoldShareOfEm = 0.045f;

int WholeSize(float size)
{
    return Math::Clamp(Math::RoundToInt(size), 1, Font::MaxSize);
}

float ToPixels(FT_Pos units)
{
    // FreeType counts in 64ths of a pixel, so 96 units are 1.5 pixels.
    return static_cast<float>(units) / UnitsPerPixel;
}

std::shared_ptr<Texture> MakePage()
{
    auto page = std::make_shared<Texture>(PageSize, PageSize);
    page->Wrap = TextureWrap::Clamp;
    // The colour is white even where there is no ink, so filtering at a glyph's edge blends only
    // the alpha and leaves no dark fringe.
    for (std::size_t byte = 0; byte < page->Pixels.size(); byte += Texture::BytesPerPixel)
        std::fill_n(&page->Pixels[byte], 3, std::uint8_t{255});
    return page;
}

void CopyCoverage(const FT_Bitmap& bitmap, Texture& page, const Vec2i& corner)
{
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const int pixel = (corner.y + y) * PageSize + corner.x + x;
            // Rows of the bitmap lie `pitch` bytes apart, which can be more than its width.
            page.Pixels[pixel * Texture::BytesPerPixel + 3] = bitmap.buffer[y * bitmap.pitch + x];
        }
    }
    page.MarkChanged();
}

} // namespace

/// Each face has a library of its own, since fonts load on several threads at once.
class Font::Face {
public:
    explicit Face(std::string file) : m_File(std::move(file))
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw AssetError("FreeType could not be started");
        // Owned before the face is opened, so the library is freed if the constructor throws
        // below.
        m_Library.reset(library);

        const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(m_File.size()), 0, &m_Face) != 0 ||
            !FT_IS_SCALABLE(m_Face))
            throw AssetError("it is not a TrueType or OpenType font");
    }

    FT_Face AtSize(int size)
    {
        // The size starts at 0 and requests are at least 1, so the first call does set it.
        if (std::exchange(m_Size, size) != size)
            FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(size));
        return m_Face;
    }

private:
    // FreeType reads from these bytes for as long as the face is open. They are declared before
    // the library so that they are destroyed after it.
    std::string m_File;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_Library{nullptr, FT_Done_FreeType};
    FT_Face m_Face = nullptr; ///< The library closes it.
    int m_Size = 0;
};

Font::Font(std::string file) : m_Face(std::make_unique<Face>(std::move(file))) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(AssetSource& source)
{
    const auto bytes = source.Bytes();
    return std::make_shared<Font>(std::string(bytes.begin(), bytes.end()));
}

std::shared_ptr<Font> Font::Default()
{
    static std::weak_ptr<Font> shared;
    std::shared_ptr<Font> font = shared.lock();
    if (!font)
        shared = font = std::make_shared<Font>(Files::Read(DefaultFontFile));
    return font;
}

const Glyph& Font::GetGlyph(char32_t character, float size, bool bold, float spread)
{
    const int wholeSize = WholeSize(size);
    const int wholeSpread = Math::RoundToInt(spread);
    // Sizes 15.7 and 16.2 both become 16 and share one entry.
    const std::tuple key(character, wholeSize, bold, wholeSpread);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end())
        return known->second;
    // `Rasterise` may clear the map, but it runs before the insertion, so the new entry survives.
    // A character that fails to load is kept as an empty glyph and not tried again.
    return m_Glyphs.emplace(key, Rasterise(character, wholeSize, bold, wholeSpread)).first->second;
}

LineMetrics Font::Metrics(float size)
{
    const FT_Size_Metrics& metrics = m_Face->AtSize(WholeSize(size))->size->metrics;
    // FreeType's descender is negative below the baseline, hence the sign.
    return {ToPixels(metrics.ascender), -ToPixels(metrics.descender), ToPixels(metrics.height)};
}

float Font::Measure(std::string_view text, float size, bool bold)
{
    float width = 0.0f;
    for (const char32_t character : Text::DecodeUtf8(text))
        width += GetGlyph(character, size, bold).Advance;
    return width;
}

Glyph Font::Rasterise(char32_t character, int size, bool bold, int spread)
{
    const FT_Face face = m_Face->AtSize(size);
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_GlyphSlot slot = face->glyph;
    // Bold at size 32 adds 92 units, about 1.4 pixels, to the width and half of that to the
    // height.
    const auto thickening = static_cast<FT_Pos>(bold ? static_cast<float>(size) * BoldShareOfEm * UnitsPerPixel : 0.0f);
    FT_Outline_EmboldenXY(&slot->outline, thickening, thickening / 2);
    // Thickening goes right and up only, so the shape is moved back by half of it.
    const auto margin = static_cast<FT_Pos>(static_cast<float>(spread) * UnitsPerPixel);
    // A spread of 2 gives a margin of 128 units: the shape grows by 4 pixels and moves back by 2,
    // which leaves 2 on each side.
    FT_Outline_Embolden(&slot->outline, 2 * margin);
    FT_Outline_Translate(&slot->outline, -margin, -margin);

    // The advance counts the bold thickening but not the spread, so a rim and its fill stay in
    // step. It is set before the early returns because a space still moves the pen.
    Glyph glyph{.Advance = Math::Round(ToPixels(slot->advance.x + thickening))};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const Vec2i extent(slot->bitmap.width, slot->bitmap.rows);
    // The limit is 1016 pixels, the most that fits on a fresh page with padding on both sides.
    // `Reserve` relies on it.
    if (std::min(extent.x, extent.y) <= 0 || std::max(extent.x, extent.y) > PageSize - 2 * Padding)
        return glyph;

    const Vec2i corner = Reserve(extent);
    CopyCoverage(slot->bitmap, *m_Page, corner);
    const Vec2 bearing(slot->bitmap_left, -slot->bitmap_top);
    glyph.Box = Rect::FromCorners(bearing, bearing + Vec2(extent));
    glyph.Page = m_Page;
    glyph.Region = Rect::FromCorners(Vec2(corner) / Vec2(PageSize), Vec2(corner + extent) / Vec2(PageSize));
    return glyph;
}

Vec2i Font::Reserve(const Vec2i& size)
{
    if (m_Cursor.x + size.x + Padding > PageSize) {
        // The next shelf starts below the tallest glyph of this one: from y 4 with a height of 20
        // it goes to 28.
        m_Cursor = {Padding, m_Cursor.y + m_ShelfHeight + Padding};
        m_ShelfHeight = 0;
    }
    if (!m_Page || m_Cursor.y + size.y + Padding > PageSize) {
        // A fifth page empties the cache and counts as the first. Old pages live on while a batch
        // still holds them.
        if (++m_PageCount > MaxPages) {
            m_Glyphs.clear();
            m_PageCount = 1;
        }
        m_Page = MakePage();
        m_Cursor = Vec2i(Padding);
        m_ShelfHeight = 0;
    }

    const Vec2i corner = m_Cursor;
    m_Cursor.x += size.x + Padding;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return corner;
}

} // namespace Quarro
