/*
 * Computes the land's height, colour and use from a point alone, so any caller gets the same
 * answer for the same place. DistanceFromShore shapes the coast, NaturalHeight turns that distance
 * into beach, bank, downs and hill, and GroundHeight lowers the result around the hill road. The
 * road takes its heights from HillRise, the same curve that raises the hill, which keeps the two
 * together. The only stored state is the road's line, planned on first use.
 */
#include "sandbox/content/town/Island.h"

#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/kit/Palette.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/town/Shapes.h"

#include <algorithm>
#include <array>

namespace Quarro::Sandbox::Island {

namespace {

using namespace Layout;

// A little below the streets, so that the terrain does not show through them.
constexpr float PlateauHeight = StreetHeight - 0.08f;
constexpr float BeachWidth = 35.0f;
constexpr float BeachHeight = 2.4f;
constexpr float BankWidth = 50.0f;
constexpr float HillRadius = 225.0f;
constexpr float SummitRadius = 30.0f;
constexpr float FieldSize = 55.0f;

Vec2 Flat(Vec3 position)
{
    return {position.x, position.z};
}

/// Rises smoothly from 0 to 1 as `value` goes from one limit to the other.
float Ease(float from, float to, float value)
{
    // The limits may be given in falling order: Ease(225, 30, r) is 0 at 225 and reaches 1 at 30.
    // They must differ.
    return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value));
}

/// Smooth and seemingly irregular, from 0 to 1, with humps about `size` metres apart.
float Swell(Vec2 point, float size)
{
    const Vec2 p = point / size * 2.0f * Math::Pi;
    // The two sines add up to between -2 and 2; a quarter of that around 0.5 stays within 0 and 1.
    return 0.5f +
           0.25f * (std::sin(p.x + 1.7f * std::sin(p.y * 0.63f)) + std::sin(p.y + 1.3f * std::sin(p.x * 0.47f + 2)));
}

/// Metres inland; negative at sea. The island is a rounded rectangle with headlands added, mostly in the north.
float DistanceFromShore(Vec2 point)
{
    constexpr Vec2 Center{160, 540};
    constexpr Vec2 Half{1020, 500};
    constexpr float CornerRadius = 200.0f;
    // The distance to a rectangle shrunk by the corner radius, which is given back below. At the
    // centre `beyond` is (-820, -300), so `outside` is -300 and the shore is 200 + 300 = 500 m
    // away, before headlands and bays.
    const Vec2 beyond = glm::abs(point - Center) - (Half - CornerRadius);
    const float outside = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
    const float northness = Ease(250, 950, point.y);
    // Bays bite only into the north coast, and only more than 260 m east or west of the summit, so
    // they leave the hill whole.
    const float bays =
        150 * Ease(760, 900, point.y) * Ease(260, 480, std::abs(point.x - HillTop.x)) * Swell(point, 610);
    return CornerRadius - outside + Swell(point, 270) * Math::Lerp(8.0f, 90.0f, northness) * Ease(-860, -600, point.x) -
           bays;
}

float HillRise(float radius)
{
    // Zero from HillRadius outwards and full within SummitRadius, where the natural ground ends
    // 0.14 below HillTop.
    return (HillTop.y - PlateauHeight - 0.14f) * Ease(HillRadius, SummitRadius, radius);
}

bool IsInside(Vec2 point, Vec2 min, Vec2 max, float margin)
{
    return point.x >= min.x - margin && point.x <= max.x + margin && point.y >= min.y - margin &&
           point.y <= max.y + margin;
}

/// The nearest point of the hill road's centre line.
Vec3 NearestOnHillRoad(Vec2 point)
{
    const std::vector<Vec3>& road = HillRoad();
    Vec3 nearest = road.front();
    for (std::size_t end = 1; end < road.size(); ++end) {
        const Vec2 along = Flat(road[end] - road[end - 1]);
        // Distances are measured on the map, but the returned point keeps the road's height.
        // Successive points of the road must differ on the map, or this divides by zero.
        const float share = glm::dot(point - Flat(road[end - 1]), along) / glm::dot(along, along);
        const Vec3 candidate = Math::Lerp(road[end - 1], road[end], share);
        if (glm::distance(Flat(candidate), point) < glm::distance(Flat(nearest), point))
            nearest = candidate;
    }
    return nearest;
}

/// Cuts every corner of a line; its ends stay.
std::vector<Vec3> Rounded(const std::vector<Vec3>& line)
{
    std::vector<Vec3> rounded{line.front()};
    // Puts points at a quarter and three quarters of each segment, which doubles the number of
    // points: three passes turn 16 into 128.
    for (std::size_t end = 1; end < line.size(); ++end)
        rounded.insert(rounded.end(),
                       {Math::Lerp(line[end - 1], line[end], 0.25f), Math::Lerp(line[end - 1], line[end], 0.75f)});
    rounded.push_back(line.back());
    return rounded;
}

std::vector<Vec3> PlanHillRoad()
{
    const Vec3 start = Crossing(0, 3) + Vec3(0, 0, StreetWidth / 2);
    std::vector<Vec3> road{start, start + Vec3(0, 0, 45)};
    // Winds in from a radius of 205 to 16 while turning through 415 degrees, a little more than
    // once round the hill.
    for (const float share : Shapes::Spread(0, 1, 14))
        road.push_back(HillTop + Shapes::Around(Math::Lerp(205.0f, 620.0f, share), Math::Lerp(205.0f, 16.0f, share)));

    road = Rounded(Rounded(Rounded(road)));
    // Heights come last, since rounding moves the points and would leave them off the slope.
    for (Vec3& point : road)
        point.y = StreetHeight + HillRise(glm::distance(Flat(point), Flat(HillTop)));
    return road;
}

bool IsFarmland(Vec2 point)
{
    return IsInside(point, {-725, 640}, {-175, 860}, 0) || IsInside(point, {870, 255}, {1035, 640}, 0);
}

} // namespace

float NaturalHeight(Vec2 point)
{
    const float inland = DistanceFromShore(point);
    // The seabed falls 12 cm per metre and levels out at -9, 75 m from the shore.
    if (inland < 0)
        return std::max(SeabedHeight, inland * 0.12f);

    const float beach = BeachHeight * Math::InverseLerp(0, BeachWidth, inland);
    const float bank = Ease(BeachWidth, BeachWidth + BankWidth, inland);
    const float fromHill = glm::distance(point, Flat(HillTop));
    // Downs rise north of the town, and from further south on its west side; they fade out towards
    // the hill, where they would lift the ground off the road's curve.
    const float rural = std::max(Ease(620, 740, point.y) * Ease(340, 240, point.x), Ease(760, 860, point.y));
    const float downs = 11 * rural * Ease(HillRadius * 0.7f, HillRadius * 1.3f, fromHill) * Swell(point, 240);
    return beach + bank * (PlateauHeight - BeachHeight + downs + HillRise(fromHill));
}

float GroundHeight(Vec2 point)
{
    // The cutting is wider than a cell of the terrain, so that no triangle reaches up through the road.
    constexpr float CuttingReach = 12.0f;
    constexpr float SlopeReach = 34.0f;
    const float natural = NaturalHeight(point);
    if (glm::distance(point, Flat(HillTop)) > HillRadius + SlopeReach)
        return natural;

    const Vec3 road = NearestOnHillRoad(point);
    // The ground stays 0.08 below the road at its foot and close to that at its top, and 0.38
    // below in between, where the slope is steep.
    const float cut =
        road.y - 0.08f - 0.3f * Ease(StreetHeight, StreetHeight + 1, road.y) * Ease(HillTop.y, HillTop.y - 1, road.y);
    return Math::Lerp(cut, natural, Ease(CuttingReach, SlopeReach, glm::distance(point, Flat(road))));
}

Color GroundColor(Color growth, float height)
{
    const Color sand = Blend(Palette::Sand, Shade(Palette::Water, 0.7f), Ease(0, SeabedHeight / 2, height));
    return Blend(sand, growth, Math::InverseLerp(BeachHeight, BeachHeight + 1.5f, height));
}

Color GrowthColor(Vec2 point)
{
    using namespace Palette;
    const Color meadow = Blend(Blend(Grass, Butter, 0.16f * Swell(point, 90)), Pine, 0.35f * Woodedness(point));
    if (!IsFarmland(point))
        return meadow;
    // All points of a field share a seed and so a pick. There are 24 rows of fields, fewer than
    // 100, so no two fields share one.
    const Vec2i field(glm::floor((point - Min) / FieldSize));
    return Dice(field.x * 100 + field.y)
        .Pick(std::array{Butter, Shade(Yellow, 0.9f), Lilac, meadow, Leaf, Blend(Soil, Sand, 0.4f)});
}

float Woodedness(Vec2 point)
{
    const float slopes = Ease(HillRadius + 60, HillRadius - 40, glm::distance(point, Flat(HillTop)));
    // The hill's slopes need less swell: 0.55 is already thick wood there, against 0.8 elsewhere.
    return IsFarmland(point) ? 0.0f : Ease(0.5f, 0.8f, Swell(point, 330) + 0.25f * slopes);
}

bool IsInHarbour(Vec2 point)
{
    return point.x > HarbourWestX && point.x < HarbourEastX && point.y < Crossing(0, 0).z;
}

bool IsNearBuiltGround(Vec2 point, float margin)
{
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // Half a street is added because a cell reaches to the middle of its streets. Only corners
        // are probed, so the probed square must stay smaller than a block.
        const Vec2 probe = point + corner * (margin + StreetWidth / 2);
        const Vec2i block(glm::round((probe - Flat(SquareCenter)) / BlockPitch));
        if (BlockAt(block.x, block.y) != BlockKind::None || IsInHarbour(probe))
            return true;
    }
    // Aeroplanes need the sky free beside the runway and beyond its end.
    const Vec2 clearance(30, RunwayWidth);
    return IsInside(point, ApronMin, ApronMax, margin + 15) ||
           IsInside(point, Flat(RunwayStart) - clearance, {Max.x, RunwayStart.z + clearance.y}, margin);
}

const std::vector<Vec3>& HillRoad()
{
    // Planned once, on the first call. PlanHillRoad must not use GroundHeight, which comes back
    // here while the road is still being initialised.
    static const std::vector<Vec3> road = PlanHillRoad();
    return road;
}

float DistanceToHillRoad(Vec2 point)
{
    return glm::distance(point, Flat(NearestOnHillRoad(point)));
}

} // namespace Quarro::Sandbox::Island
