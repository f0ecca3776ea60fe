/*
 * Shapes the land around the town blocks, runs a road up the hill, plants woods, and sets out the
 * landmarks and the beach. Heights come from Island, and OnGround turns a map point into a
 * position on that ground. Terrain and road are cut into pieces whose vertices are stored relative
 * to an origin, and each piece is then placed at that origin. Random choices come from dice with
 * fixed seeds, so the result repeats, but it depends on the order of the draws.
 */
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Island.h"
#include "sandbox/content/town/Landmarks.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Streets.h"
#include "sandbox/content/town/Trees.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Layout;
using namespace Palette;
using Shapes::Spread;

constexpr int CellsPerTile = 10;
constexpr float CellSize = BlockPitch / CellsPerTile;
constexpr float HarbourBedHeight = -5.0f;

// The second coordinate of a map point is z in the world; y is the height looked up for it.
Vec3 OnGround(Vec2 point)
{
    return {point.x, Island::GroundHeight(point), point.y};
}

/// The terrain of one square of the grid, or nothing for the deep sea.
std::optional<MapPiece> TerrainTile(int column, int row)
{
    const Vec3 center = BlockCenter(column, row);
    const Vec3 corner = Crossing(column, row);
    // Decided once for the whole tile by its centre, so a tile is dredged entirely or not at all.
    const bool isDredged = Island::IsInHarbour({center.x, center.z});
    std::vector<Vec3> grid;
    // Both loops include the upper bound: 10 cells need 11 points a side, 121 in all. Neighbouring
    // tiles therefore sample the same places along their common edge and meet without a gap.
    for (int z = 0; z <= CellsPerTile; ++z) {
        for (int x = 0; x <= CellsPerTile; ++x) {
            Vec3& point = grid.emplace_back(OnGround(Vec2(corner.x, corner.z) + Vec2(x, z) * CellSize));
            // Dredging lowers ground above the harbour bed and leaves deeper ground as it is.
            point.y = isDredged ? std::min(point.y, HarbourBedHeight) : point.y;
        }
    }
    if (std::ranges::all_of(grid, [](Vec3 point) { return point.y <= Island::SeabedHeight; }))
        return std::nullopt;

    // Each tile has its own seed, so its shading does not depend on which tiles were built before.
    // The constant keeps the seed positive for small negative columns: column -2, row 3 gives
    // 3971.
    Dice dice(column * 64 + row + 4096);
    MeshBuilder land;
    // The three corners share one normal, which gives the land flat facets. Growth and shade are
    // also chosen once per triangle, while the ground colour follows the height of the single
    // corner. The corners must come in an order whose cross product points up, as in both calls
    // below.
    const auto addTriangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const Vec3 middle = (a + b + c) / 3.0f;
        const Color growth = Island::GrowthColor({middle.x, middle.z});
        const float shade = dice.Range(0.98f, 1.02f);
        const auto vertex = [&](Vec3 point) {
            return MeshVertex{.Position = point - center,
                              .Normal = normal,
                              .Tint = Shade(Island::GroundColor(growth, point.y), shade)};
        };
        land.VertexFace({vertex(a), vertex(b), vertex(c)});
    };
    for (int z = 0; z < CellsPerTile; ++z) {
        for (int x = 0; x < CellsPerTile; ++x) {
            // Matches the order in which the grid was filled, x fastest, 11 points to a row. In
            // cell x 3, z 2 the corner at(1, 1) is entry 3 * 11 + 4 = 37.
            const auto at = [&](int east, int north) { return grid[(z + north) * (CellsPerTile + 1) + x + east]; };
            addTriangle(at(0, 0), at(0, 1), at(1, 1));
            addTriangle(at(0, 0), at(1, 1), at(1, 0));
        }
    }

    MapPiece piece{fmt::format("land_{}_{}", column, row), PieceKind::Ground};
    piece.IsSoft = true;
    piece.AddSolid(land);
    return piece;
}

void LayTerrain(Site& site)
{
    const Vec2 origin(SquareCenter.x, SquareCenter.z);
    // Rounding inwards keeps to tiles whose centre is within the island's bounds: -3.4 pitches
    // becomes -3, and 4.7 becomes 4.
    const Vec2i first(glm::ceil((Island::Min - origin) / BlockPitch));
    const Vec2i last(glm::floor((Island::Max - origin) / BlockPitch));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            if (BlockAt(column, row) != BlockKind::None)
                continue;
            if (const std::optional<MapPiece> tile = TerrainTile(column, row))
                site.Place(*tile, BlockCenter(column, row));
        }
    }
}

/// A point of the hill road, `right` metres off its centre line and `up` above it.
Vec3 BesideHillRoad(std::size_t index, float right, float up)
{
    const std::vector<Vec3>& road = Island::HillRoad();
    // The direction runs from the previous point to the next, so both spans at a bend agree on its
    // edge. At the ends the missing neighbour is replaced by the point itself. Neighbouring points
    // must differ on the map, or there is no sideways direction to normalize.
    const Vec3 along = road[std::min(index + 1, road.size() - 1)] - road[index == 0 ? 0 : index - 1];
    return road[index] + glm::normalize(glm::cross(Axis::Up, along)) * right + Axis::Up * up;
}

void LayHillRoad(Site& site)
{
    constexpr std::size_t SpansPerPiece = 12;
    constexpr float Half = Island::HillRoadWidth / 2;
    const std::vector<Vec3>& road = Island::HillRoad();
    for (std::size_t first = 0; first + 1 < road.size(); first += SpansPerPiece) {
        // A piece ends on the point where the next one starts, so the surface has no gaps. A road
        // of 30 points gives pieces from 0 to 12, 12 to 24 and 24 to 29.
        const std::size_t last = std::min(first + SpansPerPiece, road.size() - 1);
        const Vec3& origin = road[(first + last) / 2];
        MapPiece piece{fmt::format("hill_road_{}", first / SpansPerPiece), PieceKind::Ground};
        MeshBuilder surface;
        for (std::size_t span = first; span < last; ++span) {
            // An offset holds metres to the right in x and metres up in y. Vertices are taken
            // relative to the middle point of the piece, where it is placed afterwards.
            const auto strip = [&](MeshBuilder& mesh, Color color, Vec2 left, Vec2 right) {
                const auto at = [&](std::size_t index, Vec2 offset) {
                    return BesideHillRoad(index, offset.x, offset.y) - origin;
                };
                mesh.Paint(color).Face({at(span, left), at(span + 1, left), at(span + 1, right), at(span, right)},
                                       Axis::Up);
            };
            strip(surface, Asphalt, {-Half, 0}, {Half, 0});
            for (const float side : {-1.0f, 1.0f}) {
                // The verge drops 0.8 over its 3 metres of width. Like the asphalt it goes into
                // the solid surface, while the painted lines go into the visible mesh alone.
                strip(surface, Blend(Sand, Soil, 0.3f), {side * Half, 0}, {side * (Half + 3), -0.8f});
                strip(piece.Mesh, White, {side * (Half - 0.4f), MarkingLift}, {side * (Half - 0.25f), MarkingLift});
            }
            // Painting every second span makes the centre line dashed. Spans are numbered along
            // the whole road, so the rhythm carries on across pieces.
            if (span % 2 == 0)
                strip(piece.Mesh, Yellow, {-0.08f, MarkingLift}, {0.08f, MarkingLift});
        }
        piece.AddSolid(surface);
        site.Place(piece, origin);
    }
}

MapPiece Summit()
{
    constexpr float Radius = Plots::SummitRadius;
    MapPiece piece{"summit", PieceKind::Building};
    piece.AddSolid(MeshBuilder().Paint(Stone).Lathe({}, {{Radius + 6, -1.2f}, {Radius, 0}}, 20));
    for (const float yaw : {150.0f, 170.0f, 190.0f, 30.0f})
        AddBench(piece, Shapes::Around(yaw, Radius - 3), yaw + 180);
    return piece;
}

void PlantWoods(Site& site)
{
    constexpr float Spacing = 21.0f;
    using enum TreeKind;
    // One set of dice serves the whole island. A rejected spot takes fewer draws than a planted
    // one, so changing a rule or moving a road also changes the trees that come after.
    Dice dice(12);
    const Vec2i count((Island::Max - Island::Min) / Spacing);
    for (const float z : Spread(Island::Min.y, Island::Max.y, count.y)) {
        for (const float x : Spread(Island::Min.x, Island::Max.x, count.x)) {
            // Points of the lattice are about 21 apart and shift by up to 8 each way, which hides
            // the rows but keeps neighbours from landing on each other.
            const Vec2 point{x + dice.Range(-8, 8), z + dice.Range(-8, 8)};
            const float height = Island::NaturalHeight(point);
            const bool isShore = height < 6;
            // The chance is drawn only where the height is suitable. Inland it runs from 0.05 in
            // the open to 0.95 where the woodedness is 1.
            if (height < 1.2f || height > HillTop.y - 1.5f ||
                !dice.Chance(isShore ? 0.3f : 0.05f + 0.9f * Island::Woodedness(point)))
                continue;
            if (Island::IsNearBuiltGround(point, 6) || Island::DistanceToHillRoad(point) < 10)
                continue;

            const float yaw = dice.Range(0, 360);
            const float scale = dice.Range(0.9f, 1.5f);
            // Drawn on the shore as well, where the result gives way to a palm.
            const TreeKind inland = height > 22 ? dice.Pick(std::array{Fir, Fir, Fir, Oak})
                                                : dice.Pick(std::array{Oak, Oak, Fir, Maple, Cypress, Oak});
            if (dice.Chance(isShore ? 0.25f : 0.06f))
                site.Place(Boulder, OnGround(point), yaw, scale);
            else
                site.Place(Tree, static_cast<int>(isShore ? Palm : inland), OnGround(point), yaw, scale);
        }
    }
}

/// A parasol with two towels.
MapPiece BeachSpot(int variant)
{
    // The variant is used as an index without a remainder, so it must be 0 to 3; BuildCountryside
    // draws it with Below(4).
    const Color color = std::array{Red, Blue, Yellow, Teal}[variant];
    MapPiece piece{"beach_spot"};
    AddParasol(piece.Mesh, {}, color);
    for (const float x : {-0.9f, 0.8f}) {
        const auto sloping = piece.Mesh.At({x, 0, -0.6f}, Vec3(-4, x * 8, 0));
        piece.Mesh.Paint(x < 0 ? color : White).Box({}, {0.8f, 0.12f, 1.9f});
    }
    return piece;
}

/// Five bathing huts on a deck, looking out to sea.
MapPiece BeachHuts()
{
    MapPiece piece{"beach_huts", PieceKind::Building};
    piece.AddSolid(MeshBuilder().Paint(Wood).BoxBetween({-10, -1.5f, -3}, {10, 0.1f, 2}));
    int hut = 0;
    // The huts stand 3.8 apart and are 2.6 wide, which leaves 1.2 between them. The list of
    // colours must have as many entries as there are huts.
    for (const float x : Spread(-9.5f, 9.5f, 5)) {
        const Color color = std::array{Red, Sky, Yellow, Mint, Rose}[hut++];
        MeshBuilder shell;
        Shapes::Walls(shell, {x - 1.3f, 0, -1.4f}, {x + 1.3f, 2.5f, 1.4f}, color);
        const auto turned = shell.At({x, 2.5f, 0}, Vec3(0, 90, 0));
        Shapes::GableRoof(shell, {}, {2.8f, 2.6f}, 0.9f, White, color);
        piece.AddSolid(shell);
        piece.Mesh.Paint(White).Panel({x, 1.1f, -1.43f}, {0.5f, 0, 0}, {0, 1, 0});
    }
    return piece;
}

} // namespace

void BuildCountryside(Site& site)
{
    LayTerrain(site);
    LayHillRoad(site);
    PlantWoods(site);

    site.Place(Summit, HillTop);
    site.Place(Keep, HillTop + Vec3(0, 0, 4), 0, 1.5f);
    site.Place(GlobeLamp, HillTop + Vec3(8, 0, -16));
    for (const Vec2& point : {Vec2(-260, 690), Vec2(-480, 760), Vec2(-640, 670)})
        site.Place(Windmill, OnGround(point), -20);

    for (const float x : {-140.0f, -215.0f, -290.0f, 340.0f})
        site.Place(BeachHuts, OnGround({x, 72}));
    Dice dice(6);
    for (const float x : Spread(-330, -90, 16)) {
        // Taking the position in a statement of its own fixes the order of the draws; inside one
        // call, the order of the arguments would be open.
        const Vec3 foot = OnGround({x, dice.Range(48, 62)});
        site.Place(BeachSpot, dice.Below(4), foot);
    }
}

} // namespace Quarro::Sandbox
