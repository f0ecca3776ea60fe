/*
 * Holds the look of each plate type in a table and writes the texts onto a canvas. Of() picks the
 * row, the address methods turn it into asset paths, and DrawTexts() places up to two centred
 * lines. Places and sizes are shares of the plate, so they hold for a background of any
 * resolution.
 */
#include "client/vehicles/looks/PlateStyle.h"

#include "engine/base/Text.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

#include <fmt/format.h>

#include <array>

namespace Quarro::Vehicles {
namespace {

using TextPlace = PlateStyle::TextPlace;

// Font names double as file names: this one becomes "Assets/Fonts/RoadNumbers2.0.ttf".
constexpr std::string_view RoadNumbers = "RoadNumbers2.0";
constexpr std::string_view Roboto = "Roboto-Medium";
constexpr TextPlace Number{{0.392f, 0.74f}, 0.21f};
constexpr TextPlace Region{{0.852f, 0.72f}, 0.15f};
constexpr float Ink = 0.02f;

/// In the order of `LicensePlateType`.
constexpr std::array<PlateStyle, 8> Styles{{
    {"None", RoadNumbers},
    {"RU", RoadNumbers, Number, Region, Ink},
    {"KZ", RoadNumbers, TextPlace{{0.45f, 0.74f}, 0.21f}, TextPlace{{0.87f, 0.73f}, 0.21f}, Ink},
    {"BY", Roboto, TextPlace{{0.36f, 0.82f}, 0.175f}, TextPlace{{0.78f, 0.82f}, 0.175f}, Ink},
    {"UA", Roboto, TextPlace{{0.54f, 0.85f}, 0.17f}, std::nullopt, Ink},
    {"Custom", Roboto, TextPlace{{0.505f, 0.865f}, 0.15f}, std::nullopt, Ink},
    {"Police", RoadNumbers, Number, Region, 1.0f},
    {"Taxi", RoadNumbers, Number, Region, 0.01f},
}};

/// Glyphs are rasterised at this size and then scaled.
constexpr float FontSize = 96.0f;
// A text of size 1 / 4.65, about 0.215 of the plate's width, has the same scale for its vertical
// offset as for its glyphs.
constexpr float EmsAcrossPlate = 4.65f;
// Counted in canvas pixels, so unlike the glyphs it does not grow with the background.
constexpr float LetterGapPixels = 5.0f;
constexpr std::size_t RegionLetters = 2;

/// A Ukrainian plate has its second text on both sides of the first.
std::u32string FirstLine(const CustomFeatures::LicensePlate& plate)
{
    // Decoding comes first so that letters are counted as code points; cutting UTF-8 after two
    // bytes could split a Cyrillic letter.
    const std::u32string first = Text::DecodeUtf8(plate.FirstText);
    if (plate.Type != LicensePlateType::UA)
        return first;
    const std::u32string second = Text::DecodeUtf8(plate.SecondText);
    // "1234" with "AABB" gives "AA 1234 BB". The min() keeps the second substr() from throwing
    // when the text is shorter than two letters: "A" gives "A 1234 " with nothing after the last
    // space.
    return second.substr(0, RegionLetters) + U' ' + first + U' ' +
           second.substr(std::min(RegionLetters, second.size()));
}

void DrawLine(Canvas& canvas, Font& font, std::u32string_view text, const TextPlace& place, const Color& color)
{
    // On a canvas 960 pixels wide, a size of 0.21 gives 0.21 * 960 / 96 = 2.1, so a glyph 40 wide
    // is drawn 84 wide and advances the pen by 89.
    const float scale = place.Size * canvas.Size().x / FontSize;
    // The tops of all texts follow the plate's own scale, so a smaller text hangs from the line of a larger one.
    const float fontToPlateScale = canvas.Size().x / (FontSize * EmsAcrossPlate);
    const auto advanceOf = [&](const Glyph& glyph) { return scale * glyph.Box.Width + LetterGapPixels; };

    // The first pass moves the pen left by half of the total advance, which centres the line on
    // the anchor. Both passes must use the same advance, or the line drifts off centre.
    Vec2 pen = place.Anchor * canvas.Size();
    for (const char32_t character : text)
        pen.x -= 0.5f * advanceOf(font.GetGlyph(character, FontSize));
    for (const char32_t character : text) {
        const Glyph glyph = font.GetGlyph(character, FontSize);
        canvas.DrawBox(
            {pen.x, pen.y + fontToPlateScale * glyph.Box.Y, scale * glyph.Box.Width, scale * glyph.Box.Height},
            {.Tint = color, .Picture = glyph.Page, .Region = glyph.Region});
        pen.x += advanceOf(glyph);
    }
}

} // namespace

const PlateStyle& PlateStyle::Of(LicensePlateType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge unsigned index, so this one comparison catches both -1 and
    // 8 and gives them the first row.
    return Styles[index < Styles.size() ? index : 0];
}

std::string PlateStyle::MaterialAddress() const
{
    return fmt::format("Assets/Materials/Common/License Plates/{}.mat", First ? "Opaque" : "Transparent");
}

std::string PlateStyle::BackgroundAddress() const
{
    return fmt::format("Assets/Textures/Common/License Plates/{}.png", Background);
}

std::string PlateStyle::FontAddress() const
{
    return fmt::format("Assets/Fonts/{}.ttf", FontName);
}

void PlateStyle::DrawTexts(Canvas& canvas, Font& font, const CustomFeatures::LicensePlate& plate) const
{
    const Color color{TextGrey, TextGrey, TextGrey};
    if (First)
        DrawLine(canvas, font, FirstLine(plate), *First, color);
    // UA and Custom have no second place. For UA the second text is already part of the first
    // line; for Custom it is not drawn.
    if (Second)
        DrawLine(canvas, font, Text::DecodeUtf8(plate.SecondText), *Second, color);
}

} // namespace Quarro::Vehicles
