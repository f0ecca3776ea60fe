/*
 * Lays the town's streets and fills the cells between them. BuildGrid places the streets first,
 * then goes through the cells row by row; BuildBlock moves the site's frame to a block's centre,
 * and BuildSide furnishes one side, repeated under four yaws. Frames made with `site.At` nest and
 * last as long as the returned object, so those locals matter although nothing reads them. A block
 * draws its random choices from one Dice seeded with its number, so an added or moved draw changes
 * what comes after it in that block.
 */
#include "sandbox/content/town/Buildings.h"
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Landmarks.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Streets.h"
#include "sandbox/content/town/Terraces.h"
#include "sandbox/content/town/Trees.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Layout;

constexpr int TerracePairs = 7;
constexpr int VillaVariants = 6;
constexpr int TowerVariants = 6;
constexpr int WarehouseVariants = 3;

/// The yaws that turn a block's south side into its south, west, north and east side.
constexpr std::array Sides{0.0f, 90.0f, 180.0f, 270.0f};

void PlaceTree(Site& site, TreeKind kind, Vec3 foot, Dice& dice)
{
    // Drawn in its own statement because C++ leaves the evaluation order of arguments open; two
    // draws within one call could swap between compilers.
    const float yaw = dice.Range(0, 360);
    site.Place(Tree, static_cast<int>(kind), foot, yaw, dice.Range(0.9f, 1.3f));
}

/// Lamps alternate with those across the street, whose block is turned the other way.
void FurnishSide(Site& site, std::optional<TreeKind> trees)
{
    // The block opposite is turned by 180 degrees, which puts its lamps at 41 and -13, so the
    // street has them at -41, -13, 13 and 41.
    for (const float x : {-41.0f, 13.0f})
        site.Place(StreetLamp, {x, 0, 0.7f - KerbDistance});
    if (trees)
        site.Place(Avenue, static_cast<int>(*trees), {0, 0, -KerbDistance});
}

void PlaceTerraces(Site& site, int number)
{
    // Half a length in from -FrontDistance, so the row starts at the block's corner and the second
    // terrace follows without a gap.
    const float corner = TerraceLength / 2 - FrontDistance;
    site.Place(Terrace, number % TerracePairs * 2, {corner, 0, -FrontDistance});
    // Even variants go first and odd ones second. The quotient shifts the pairing after seven
    // numbers: 2 gives variants 4 and 13, while 9 gives 4 and 1. `number` must not be negative.
    site.Place(Terrace, (number * 3 + number / TerracePairs) % TerracePairs * 2 + 1,
               {corner + TerraceLength, 0, -FrontDistance});
}

void PlaceVillas(Site& site, Dice& dice)
{
    for (const float x : {-VillaPlot, 0.0f}) {
        site.Place(Villa, dice.Below(VillaVariants), {x, 0, -VillaPlot});
        const TreeKind kind =
            dice.Pick(std::array{TreeKind::Oak, TreeKind::Blossom, TreeKind::Cypress, TreeKind::Maple});
        PlaceTree(site, kind, {x + 11.5f, 0, dice.Range(-10, 8) - VillaPlot}, dice);
    }
}

/// What stands along the south side; the other three are the same, turned.
void BuildSide(Site& site, BlockKind kind, int number, Dice& dice)
{
    switch (kind) {
    case BlockKind::Terraces:
        PlaceTerraces(site, number);
        // `number` already includes the side, 0 to 3, so at most one side of a block is a multiple
        // of five and gets blossom.
        FurnishSide(site, number % 5 == 0 ? TreeKind::Blossom : TreeKind::Lime);
        break;
    case BlockKind::Villas:
        PlaceVillas(site, dice);
        FurnishSide(site, std::nullopt);
        break;
    case BlockKind::Towers:
        site.Place(Tower, dice.Below(TowerVariants), Plots::Tower.Middle());
        PlaceTree(site, TreeKind::Maple, {0, 0, -24}, dice);
        FurnishSide(site, TreeKind::Lime);
        break;
    case BlockKind::Warehouses:
        site.Place(Warehouse, dice.Below(WarehouseVariants), Plots::Warehouse.Middle());
        site.Place(Containers, dice.Below(3), {5, 0, -34}, 90);
        FurnishSide(site, std::nullopt);
        break;
    // Park, Church and Pitch blocks end up here; BuildBlock fills their middle afterwards.
    default:
        FurnishSide(site, TreeKind::Lime);
        break;
    }
}

MapPiece HallGardens()
{
    MapPiece piece{"hall_gardens", PieceKind::Building};
    Dice dice(1);
    Shapes::Paving(piece.Mesh, {-12, -FrontDistance}, {12, -38}, MarkingLift, 2, Palette::Pavement);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {18.0f, 29.0f})
            AddFlowerBed(piece, {side * x, 0, -43}, {8, 2.2f});
        for (const float z : Shapes::Spread(-46, 24, 8))
            PlantTree(piece, {side * 42, 0, z}, TreeKind::Cypress, dice);
        for (const float z : {-2.0f, 16.0f})
            PlantTree(piece, {side * 20, 0, z}, TreeKind::Oak, dice);
    }
    return piece;
}

void BuildTownHall(Site& site)
{
    // The hall's constants are town coordinates, so the centre of block (0, 1) is subtracted; the
    // layout fits that block only.
    site.Place(TownHall, {0, 0, HallStairsZ - BlockCenter(0, 1).z});
    site.Place(HallGardens);
    for (const float side : {-1.0f, 1.0f}) {
        site.Place(GlobeLamp, {side * 13, 0, -47});
        site.Place(GlobeLamp, {side * 23.5f, 0, -38});
        site.Place(Lantern, {side * 3.8f, PorticoHeight, HallWallZ - BlockCenter(0, 1).z - 2});
    }
    for (const float yaw : {90.0f, 180.0f, 270.0f}) {
        const auto turned = site.At({}, yaw);
        FurnishSide(site, std::nullopt);
    }
    const auto turned = site.At({}, 180);
    PlaceTerraces(site, 3);
}

void BuildChurchyard(Site& site, Dice& dice)
{
    // The church's origin is the middle of its front wall, hence the step from the plot's middle
    // to its south edge.
    site.Place(Church, Plots::Church.Middle() - Vec3(0, 0, Plots::Church.Size.y / 2));
    // Ends TerraceDepth short of the east building line, leaving the corner to the row that yaw
    // 270 puts along the east side.
    site.Place(Terrace, 4, {FrontDistance - TerraceLength / 2 - TerraceDepth, 0, -FrontDistance});
    for (const float z : Shapes::Spread(-30, 30, 5))
        PlaceTree(site, TreeKind::Cypress, {-41, 0, z}, dice);
    for (const float yaw : {180.0f, 270.0f}) {
        const auto turned = site.At({}, yaw);
        PlaceTerraces(site, static_cast<int>(yaw));
    }
}

MapPiece Pitch()
{
    constexpr Vec2 Half{40, 27};
    constexpr float Line = 0.1f;
    MapPiece piece{"pitch", PieceKind::Building};
    MeshBuilder& mesh = piece.Mesh;
    Shapes::Circle(mesh, 8, 8 + 2 * Line, MarkingLift, 20, Palette::White, Palette::White);
    MeshBuilder goals;
    // Grows the rectangle by `Line` in all directions, so a line has a width of 0.2 and two that
    // meet fill their corner. `from` must not exceed `to` in either coordinate.
    const auto mark = [&](Vec2 from, Vec2 to) { mesh.Floor(from - Line, to + Line, MarkingLift); };
    mark({0, -Half.y}, {0, Half.y});
    Shapes::Radially(mesh, 2, [&] {
        mark({-Half.x, Half.y}, Half);
        mark({Half.x, -Half.y}, Half);
        mark({28, -14}, {28, 14});
        for (const float z : {-14.0f, 14.0f})
            mark({28, z}, {Half.x, z});
    });
    Shapes::Radially(goals.Paint(Palette::White), 2, [&] {
        goals.Box({Half.x, 2.4f, 0}, {0.14f, 0.14f, 7.4f});
        for (const float z : {-3.63f, 3.63f})
            goals.Box({Half.x, 1.2f, z}, {0.14f, 2.4f, 0.14f})
                .Beam({Half.x, 2.4f, z}, {Half.x + 2, 0, z}, {0.08f, 0.08f});
    });
    piece.AddSolid(goals);
    return piece;
}

void BuildBlock(Site& site, int column, int row)
{
    const BlockKind kind = BlockAt(column, row);
    const auto block = site.At(BlockCenter(column, row));
    if (kind == BlockKind::Square)
        return BuildSquare(site);

    // Everything below stands at kerb height; the square has returned already and stays at street
    // level.
    const auto raised = site.At({0, KerbHeight, 0});
    const bool isPaved = kind == BlockKind::Towers || kind == BlockKind::Warehouses;
    site.Place(BlockGround, static_cast<int>(isPaved ? BlockFloor::Paved : BlockFloor::Lawn), {});
    if (kind == BlockKind::TownHall)
        return BuildTownHall(site);

    // Neighbours in a row are 5 apart and in a column 11, more than the four sides add, so
    // adjacent blocks share no side number.
    const int number = (column - FirstColumn) * 5 + row * 11;
    Dice dice(number);
    for (int side = 0; side < std::ssize(Sides); ++side) {
        const auto turned = site.At({}, Sides[side]);
        BuildSide(site, kind, number + side, dice);
    }

    if (kind == BlockKind::Park)
        BuildPark(site);
    else if (kind == BlockKind::Church)
        BuildChurchyard(site, dice);
    else if (kind == BlockKind::Pitch)
        site.Place(Pitch);
    else if (kind != BlockKind::Warehouses)
        PlaceTree(site, TreeKind::Oak, {}, dice);
}

/// Between the house fronts of a north-south street that has terraces on both sides.
void HangBunting(Site& site, int column, int row)
{
    if (BlockAt(column, row) != BlockKind::Terraces || BlockAt(column - 1, row) != BlockKind::Terraces)
        return;
    // The crossing is the block's south-west corner; half a pitch north of it is the middle of the
    // street.
    const auto street = site.At(Crossing(column, row) + Vec3(0, 3.4f, BlockPitch / 2));
    site.Place(Bunting, {0, 0, -33}, 20);
    site.Place(Bunting, {0, 0, 33}, -20);
}

} // namespace

void BuildGrid(Site& site)
{
    // A street piece runs east to west at yaw 0, so a span whose ends differ in z is turned by 90.
    for (const StreetSpan& span : StreetSpans())
        site.Place(Street, (span.From + span.To) / 2.0f, span.From.z == span.To.z ? 0.0f : 90.0f);

    for (int row = 0; row <= LastRow; ++row) {
        for (int column = FirstColumn; column <= LastColumn; ++column) {
            if (BlockAt(column, row) != BlockKind::None)
                BuildBlock(site, column, row);
            HangBunting(site, column, row);
        }
    }
}

} // namespace Quarro::Sandbox
