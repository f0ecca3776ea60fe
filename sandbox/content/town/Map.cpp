/*
 * Paints a top-down picture of the island and adds it to the content as a texture and as a web
 * image, with a JSON file of its world edges. Shapes are given in metres, x east and z north, and
 * ToPixels turns them into pixels with north at the top. Later strokes cover earlier ones, so
 * AddMap lays down the terrain first, then the blocks, the harbour and the airfield, and the roads
 * last.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/town/Buildings.h"
#include "sandbox/content/town/Island.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Streets.h"
#include "sandbox/content/town/Terraces.h"
#include "sandbox/content/town/Town.h"

namespace Quarro::Sandbox {

namespace {

using namespace Layout;

constexpr float MetresPerPixel = 1.25f;
constexpr float LandmarkRadius = 5.0f; ///< Pixels
constexpr Vec2 Extent = Island::Max - Island::Min;

// Muted, so that routes and icons stand out.
constexpr Color DeepSea = Rgb(0x1F4157);
constexpr Color Shallows = Rgb(0x2F6178);
constexpr Color Beach = Rgb(0x8F8866);
constexpr Color Lowland = Rgb(0x425E47);
constexpr Color Highland = Rgb(0x6B7F58);
constexpr Color Lawn = Rgb(0x48744D);
constexpr Color Paved = Rgb(0x494F58);
constexpr Color Plaza = Rgb(0x958A73);
constexpr Color Roofs = Rgb(0x6C6B70);
constexpr Color Landmark = Rgb(0xB98F58);
constexpr Color Road = Rgb(0xC5C8C6);

// Pixel rows run downwards while z grows northwards, so Max.y lands on row 0 and a point 125 m
// south of it on row 100.
Vec2 ToPixels(Vec2 point)
{
    return Vec2(point.x - Island::Min.x, Island::Max.y - point.y) / MetresPerPixel;
}

Vec2 ToPixels(Vec3 position)
{
    return ToPixels(Vec2(position.x, position.z));
}

void FillArea(Picture& map, Vec2 corner, Vec2 opposite, Color color)
{
    // The flip of the north axis changes which corner is the lower one, so the two are sorted on
    // each axis.
    const Vec2 first = ToPixels(corner);
    const Vec2 second = ToPixels(opposite);
    map.Rectangle(glm::min(first, second), glm::max(first, second), color, 1);
}

Color LandColor(Vec2 uv)
{
    constexpr float ContourStep = 8.0f;
    const Vec2 point = Island::Min + Vec2(uv.x, 1 - uv.y) * Extent;
    const float natural = Island::NaturalHeight(point);
    // Capping the harbour at -5 m keeps it under water yet above the -5.5 m limit, so its basin is
    // painted as shallows.
    const float height = Island::IsInHarbour(point) ? std::min(natural, -5.0f) : natural;
    // Rounds to the nearest 8 m step from street height, which gives flat bands: 25 m is 15 m up,
    // counts as 16, and blends 16/52, about 0.31, towards Highland.
    const float contour = std::floor((height - StreetHeight) / ContourStep + 0.5f) * ContourStep;
    const Color land = Blend(Lowland, Highland, contour / (HillTop.y - StreetHeight));
    const Color sea = height > -5.5f ? Shallows : DeepSea;
    // Beach replaces water within the first 0.125 m above sea level, and land replaces beach
    // between 2.6 m and about 2.77 m, so both edges are nearly sharp.
    return Blend(Blend(sea, Beach, height * 8), land, (height - 2.6f) * 6);
}

void DrawBlock(Picture& map, int column, int row)
{
    using Plots::Footprint;
    const BlockKind kind = BlockAt(column, row);
    const Vec2 center(BlockCenter(column, row).x, BlockCenter(column, row).z);
    const auto fill = [&](const Footprint& plot, Color color) {
        FillArea(map, center + plot.Center - plot.Size / 2.0f, center + plot.Center + plot.Size / 2.0f, color);
    };
    // A plot on the south side, turned onto the south (0), west, north or east side.
    const auto fillSides = [&](Footprint plot, int first = 0, int last = 3) {
        for (int side = 0; side <= last; ++side) {
            if (side >= first)
                fill(plot, Roofs);
            // A quarter turn clockwise about the block's centre: (0, -30) becomes (-30, 0), then
            // (0, 30), then (30, 0), while width and depth swap. Skipped sides are turned too,
            // because each side is derived from the one before.
            plot = {{plot.Center.y, -plot.Center.x}, {plot.Size.y, plot.Size.x}};
        }
    };

    using enum BlockKind;
    // The outer edge lies on the front line, 46 m south of the centre.
    constexpr Footprint Houses{{0, TerraceDepth / 2 - FrontDistance}, {2 * FrontDistance, TerraceDepth}};
    constexpr Vec2 VillaSize{12, 9};
    const bool isPaved = kind == Terraces || kind == Towers || kind == Warehouses;
    // The ground fills 100 m of the 110 m pitch, leaving a 10 m gap for the street between
    // neighbours.
    fill({{}, Vec2(2 * KerbDistance)}, kind == Square ? Plaza : isPaved ? Paved : Lawn);
    if (kind == Terraces) {
        fillSides(Houses);
    } else if (kind == Villas) {
        // One villa in the middle of each side and one in each corner, eight in all.
        fillSides({{0, -VillaPlot}, VillaSize});
        fillSides({Vec2(-VillaPlot), VillaSize});
    } else if (kind == Towers || kind == Warehouses) {
        fillSides(kind == Towers ? Plots::Tower : Plots::Warehouse);
    } else if (kind == TownHall) {
        fillSides(Houses, 2, 2);
        fill(Plots::TownHall, Landmark);
    } else if (kind == Church) {
        fillSides(Houses, 2, 3);
        fill(Plots::Church, Landmark);
    } else if (kind == Park) {
        map.Circle(ToPixels(center + Plots::Pond.Center), Plots::Pond.Size.y / 2 / MetresPerPixel, Shallows);
        map.Circle(ToPixels(center), LandmarkRadius, Landmark);
    }
}

void DrawHarbour(Picture& map)
{
    const auto drawPier = [&](Vec2 from, Vec2 to, float width) {
        map.Line(ToPixels(from), ToPixels(to), width / MetresPerPixel, Plaza);
    };
    // The middle of the quay's edge, (100, 90), from which the jetties and the lighthouse are
    // offset.
    const Vec2 quay((HarbourWestX + HarbourEastX) / 2, QuayEdgeZ);
    FillArea(map, {HarbourWestX, QuayEdgeZ}, {HarbourEastX, Crossing(0, 0).z}, Plaza);
    for (const float x : {HarbourWestX, HarbourEastX}) {
        const Vec2 elbow(x, QuayEdgeZ - Plots::MoleLength);
        drawPier({x, QuayEdgeZ}, elbow, 6);
        // The arm bends towards the middle of the harbour: the sign is +1 at the west mole, so it
        // runs east, and -1 at the east mole.
        drawPier(elbow, elbow + Vec2(Math::Sign(quay.x - x) * Plots::MoleArm, 0), 6);
    }
    for (const float x : Plots::JettyOffsets)
        drawPier(quay + Vec2(x, 0), quay + Vec2(x, -Plots::JettyLength), 3);
    drawPier(quay + Vec2(Plots::Lighthouse.x, 0), quay + Plots::Lighthouse, 8);
    map.Circle(ToPixels(quay + Plots::Lighthouse), LandmarkRadius, Landmark);
}

void DrawAirfield(Picture& map)
{
    const Vec2 threshold(RunwayStart.x, RunwayStart.z);
    // The apron's north edge is z = 682, which is also the runway's south edge, so the two meet.
    FillArea(map, ApronMin, ApronMax, Roofs);
    FillArea(map, threshold - Vec2(0, RunwayWidth / 2), threshold + Vec2(RunwayLength, RunwayWidth / 2), Paved);
    // This width is in pixels, unlike the scaled ones, and the line stops 20 m short of both
    // runway ends.
    map.Line(ToPixels(threshold + Vec2(20, 0)), ToPixels(threshold + Vec2(RunwayLength - 20, 0)), 1.5f, Road);
}

void DrawRoads(Picture& map)
{
    for (const StreetSpan& span : StreetSpans())
        map.Line(ToPixels(span.From), ToPixels(span.To), StreetWidth / MetresPerPixel, Road);
    const std::vector<Vec3>& hillRoad = Island::HillRoad();
    // Joins each point to the one before it; fewer than two points draw nothing.
    for (std::size_t end = 1; end < hillRoad.size(); ++end)
        map.Line(ToPixels(hillRoad[end - 1]), ToPixels(hillRoad[end]), Island::HillRoadWidth / MetresPerPixel, Road);
    // Comes after the hill road, so the disc covers whatever part of the road reaches the summit.
    map.Circle(ToPixels(HillTop), Plots::SummitRadius / MetresPerPixel, Plaza)
        .Circle(ToPixels(HillTop), LandmarkRadius, Landmark);
}

} // namespace

void AddMap(ContentSet& content)
{
    const Vec2i size(Extent / MetresPerPixel);
    Picture map(size.x, size.y);
    map.Fill(LandColor);
    for (int row = 0; row <= LastRow; ++row) {
        for (int column = FirstColumn; column <= LastColumn; ++column) {
            if (BlockAt(column, row) != BlockKind::None)
                DrawBlock(map, column, row);
        }
    }
    DrawHarbour(map);
    DrawAirfield(map);
    DrawRoads(map);

    const FileBytes png = map.ToPng();
    // The edges are in metres, so that world positions can be placed on the image. The background
    // repeats DeepSea and has to change along with it.
    const Json edges{{"left", Island::Min.x},
                     {"right", Island::Max.x},
                     {"bottom", Island::Min.y},
                     {"top", Island::Max.y},
                     {"background", "#1f4157"}};
    content.Add("Assets/Textures/Common/Map/Map.png", png);
    content.AddResourceFile("webview/map.png", png);
    content.AddResourceFile("webview/map.json", DumpJson(edges));
}

} // namespace Quarro::Sandbox
