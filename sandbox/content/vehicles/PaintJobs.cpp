/*
 * Draws the paint jobs as pictures and adds each under its name from Tuning::PaintJobs. The order
 * there decides which name gets which drawing: the first the waves, the second the racing stripes.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/vehicles/Tuning.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;

// A paint job is a car seen from the side, nose to the left, a hundred pixels to the metre.
constexpr int Length = 480;
constexpr int Height = 150;

Picture Waves()
{
    Picture side(Length, Height, Cream);
    float level = 72.0f;
    for (const Color& color : {Sky, Teal, Navy}) {
        // Each colour fills everything from its wave down to the bottom edge, and the next is
        // painted over it. Waves swing 8 pixels either way and lie 17 apart, so they never cross:
        // the first spans 64 to 80, the second 81 to 97.
        std::vector<Vec2> outline{{Length, Height}, {0, Height}};
        for (int x = 0; x <= Length; x += 4)
            outline.emplace_back(x, level + 8.0f * std::sin(0.055f * static_cast<float>(x) + level));
        side.Polygon(outline, color);
        level += 17.0f;
    }
    return side;
}

Picture Racing()
{
    Picture side(Length, Height, Orange);
    side.Polygon({{0, 104}, {300, 104}, {350, 62}, {Length, 62}, {Length, Height}, {0, Height}}, Charcoal);
    // The white line follows the dark area's upper edge, two pixels higher.
    side.Line({0, 102}, {299, 102}, 5, White)
        .Line({299, 102}, {349, 60}, 5, White)
        .Line({349, 60}, {Length, 60}, 5, White);
    return side.Circle({208, 88}, 22, White).Line({199, 77}, {217, 77}, 5, Black).Line({217, 77}, {205, 101}, 5, Black);
}

void Add(ContentSet& content, std::string_view name, const Picture& picture)
{
    content.AddPicture(fmt::format("Assets/Textures/Vehicle Paints/{}/{}.png", Tuning::PaintJobSection, name), picture);
}

} // namespace

void AddPaintJobs(ContentSet& content)
{
    Add(content, Tuning::PaintJobs[0], Waves());
    Add(content, Tuning::PaintJobs[1], Racing());
}

} // namespace Quarro::Sandbox
