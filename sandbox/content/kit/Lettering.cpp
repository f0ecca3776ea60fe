/*
 * Turns text into flat quads in a mesh. Each character is looked up in a table of pen strokes on a
 * small grid, and its string is walked one point at a time, with a quad for each line between
 * neighbouring points. A placement on the mesh builder scales and moves the result, so the tables
 * and the stroke code work in grid units.
 */
#include "sandbox/content/kit/Lettering.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

constexpr Vec2 GlyphSize{4.0f, 6.0f};
constexpr float Advance = 6.0f;
constexpr float StrokeWidth = 1.05f;

/// Runs of points on the glyph's grid, two digits (x, y) each; a blank lifts the pen.
constexpr std::array<std::string_view, 26> Letters{
    "002640 1232",
    "0006364544330333424130 0030",
    "4536160501103041",
    "00063645413000",
    "46060040 0333",
    "460600 0333",
    "45361605011030414323",
    "0006 4046 0343",
    "2026 1030 1636",
    "464130100102",
    "0006 4602 2440",
    "060040",
    "0006224640",
    "00064046",
    "100105163645413010",
    "00063645433202",
    "100105163645413010 2240",
    "00063645443303 2340",
    "453616050413334241301001",
    "0646 2620",
    "060110304146",
    "062046",
    "0610243046",
    "0046 0640",
    "062346 2320",
    "06460040",
};
constexpr std::array<std::string_view, 10> Digits{
    "100105163645413010",          "152620",   "05163645440040",
    "05163645443323 334241301001", "30360242", "460604344341301001",
    "36160501103041423303",        "064610",   "13040516364544331302011030414233",
    "10304145361605041343",
};

std::string_view StrokesOf(char character)
{
    if (character >= 'A' && character <= 'Z')
        return Letters[character - 'A'];
    if (character >= '0' && character <= '9')
        return Digits[character - '0'];
    // Anything else has no strokes. The caller still advances, so a blank or a lower-case letter
    // leaves a gap.
    return {};
}

void WriteStroke(MeshBuilder& mesh, Vec3 from, Vec3 to)
{
    // Strokes overshoot a little, which fills the corners between them.
    const Vec3 along = glm::normalize(to - from) * (StrokeWidth * 0.35f);
    // A quarter turn within the glyph's plane. The two points must differ, since a zero vector has
    // no direction to normalize.
    const Vec3 across = glm::normalize(Vec3(-along.y, along.x, 0)) * (StrokeWidth / 2);
    mesh.Face({from - along - across, from - along + across, to + along + across, to + along - across}, Axis::Back);
}

} // namespace

void WriteLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, float height)
{
    const auto placed = mesh.At(center, Vec3(0.0f), Vec3(height / GlyphSize.y));
    // The last character adds its own width but no gap: two characters are 6 + 4 = 10 wide and
    // start at x = -5.
    const float width = static_cast<float>(text.size() - 1) * Advance + GlyphSize.x;
    Vec3 origin(-width / 2, -GlyphSize.y / 2, 0);
    for (const char character : text) {
        const std::string_view strokes = StrokesOf(character);
        const auto pointAt = [&](std::size_t at) { return origin + Vec3(strokes[at] - '0', strokes[at + 1] - '0', 0); };
        // For "002640 1232", `at` is 0 and 2 for the two slanted lines, 4 where the blank is
        // skipped, and 7 for the crossbar.
        for (std::size_t at = 0; at + 3 < strokes.size();) {
            const bool lifted = strokes[at + 2] == ' ';
            if (!lifted)
                WriteStroke(mesh, pointAt(at), pointAt(at + 2));
            at += lifted ? 3 : 2;
        }
        origin.x += Advance;
    }
}

} // namespace Quarro::Sandbox
