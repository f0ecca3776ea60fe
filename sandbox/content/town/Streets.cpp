/*
 * Works out which stretches of street the grid of blocks needs, and makes the ground pieces that
 * fill it: a street span, the raised ground of a block and a row of trees for its side.
 * Symmetrical parts are drawn once, for the east or south, and turned into their other places.
 * Pieces are measured from their own middle, so one definition serves many copies.
 */
#include "sandbox/content/town/Streets.h"

#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Trees.h"

namespace Quarro::Sandbox {

namespace {

using namespace Layout;
using Shapes::Spread;

constexpr float HalfWidth = StreetWidth / 2;
constexpr float SlabThickness = 2.0f;
constexpr float KerbWidth = 0.3f;

/// The markings of the half of a span that leads east to a crossing.
void MarkApproach(MeshBuilder& mesh)
{
    // Measured back from the crossing: the bars of the zebra are 3 m long, the stop line lies 1.6
    // m before them, and the centre line is solid for the last 9 m.
    constexpr float ZebraStart = KerbDistance - 3.6f;
    constexpr float StopLine = ZebraStart - 1.6f;
    constexpr float SolidStart = StopLine - 9;
    mesh.Paint(Palette::White);
    for (const float z : Spread(0.3f - HalfWidth, HalfWidth - 0.3f, 8))
        mesh.Floor({ZebraStart, z - 0.3f}, {KerbDistance - 0.6f, z + 0.3f}, MarkingLift);
    // Covers only the southern half, the lane that leads to this crossing; the turned copy marks
    // the other lane. It starts 0.1 m clear of the gutter strip below, because both lie at the
    // same height and would flicker where they overlapped.
    mesh.Floor({StopLine, 0.5f - HalfWidth}, {StopLine + 0.4f, 0.08f}, MarkingLift);
    mesh.Floor({SolidStart, -0.08f}, {StopLine, 0.08f}, MarkingLift);
    // Dashes start from the middle of the span, as the turned copy draws the rest.
    for (const float x : Spread(0, SolidStart, 6))
        mesh.Floor({x - 1.3f, -0.08f}, {x + 1.3f, 0.08f}, MarkingLift);

    mesh.Paint(Blend(Palette::Asphalt, Palette::Stone, 0.3f));
    mesh.Floor({-KerbDistance, -HalfWidth}, {KerbDistance, 0.4f - HalfWidth}, MarkingLift);
    mesh.Paint(Shade(Palette::Asphalt, 0.94f))
        .Floor({6, 1.2f}, {10.5f, 3.1f}, MarkingLift)
        .Floor({29, -4.2f}, {31.5f, -0.9f}, MarkingLift);
    mesh.Paint(Shade(Palette::Asphalt, 0.8f));
    mesh.Face(Ellipse({21, MarkingLift, -LaneOffset}, {0.45f, 0, 0}, {0, 0, 0.45f}, 8), Axis::Up);
}

/// The southern kerb and pavement of a block; four of them, turned, close the ring.
void PaveSide(MeshBuilder& mesh, float slab)
{
    constexpr float Inner = KerbDistance - KerbWidth;
    // Stops one kerb width short of the eastern corner, which the next turned copy fills. So the
    // four strips meet like a pinwheel without overlapping.
    mesh.Paint(Shade(Palette::Pavement, 1.1f)).Floor({-KerbDistance, -KerbDistance}, {Inner, -Inner}, 0);
    mesh.Paint(Shade(Palette::Pavement, 0.9f));
    mesh.Panel({0, -KerbHeight, -KerbDistance}, {KerbDistance, 0, 0}, {0, KerbHeight, 0});
    Shapes::Paving(mesh, {-Inner, -Inner}, {FrontDistance, -FrontDistance}, 0, slab, Palette::Pavement);
}

} // namespace

std::vector<StreetSpan> StreetSpans()
{
    // Is asked about blocks one row and one column outside the grid, where BlockAt must answer
    // None.
    const auto isBuilt = [](int column, int row) { return BlockAt(column, row) != BlockKind::None; };
    std::vector<StreetSpan> spans;
    // Runs one past the last block, since its far edges need streets too.
    for (int row = 0; row <= LastRow + 1; ++row) {
        for (int column = FirstColumn; column <= LastColumn + 1; ++column) {
            // A street is needed if there is a block on either side of it. Each span is listed
            // only from its western or southern crossing, so none comes twice.
            if (isBuilt(column, row) || isBuilt(column, row - 1))
                spans.push_back({Crossing(column, row), Crossing(column + 1, row)});
            if (isBuilt(column, row) || isBuilt(column - 1, row))
                spans.push_back({Crossing(column, row), Crossing(column, row + 1)});
        }
    }
    return spans;
}

MapPiece Street()
{
    constexpr float Reach = BlockPitch / 2 + HalfWidth;
    MapPiece piece{"street", PieceKind::Ground};
    piece.Block({-Reach, -SlabThickness, -HalfWidth}, {Reach, 0, HalfWidth});
    piece.Mesh.Paint(Palette::Asphalt).BoxBetween({-Reach, -0.3f, -HalfWidth}, {Reach, 0, HalfWidth});
    Shapes::Radially(piece.Mesh, 2, [&] { MarkApproach(piece.Mesh); });
    return piece;
}

MapPiece BlockGround(int floor)
{
    MapPiece piece{.Name = "block", .Kind = PieceKind::Ground, .NearDistance = 115};
    piece.Block({-KerbDistance, -SlabThickness, -KerbDistance}, {KerbDistance, 0, KerbDistance});
    Shapes::Radially(piece.Mesh, 4, [&] { PaveSide(piece.Mesh, 1.3f); });
    // A slab as large as a whole block leaves the distant pavement almost without joints.
    Shapes::Radially(piece.FarMesh, 4, [&] { PaveSide(piece.FarMesh, BlockPitch); });
    const Color color = static_cast<BlockFloor>(floor) == BlockFloor::Lawn ? Palette::Grass : Palette::Concrete;
    Shapes::Paving(piece.Mesh, Vec2(-FrontDistance), Vec2(FrontDistance), 0, 7.7f, color);
    piece.FarMesh.Paint(color).Floor(Vec2(-FrontDistance), Vec2(FrontDistance), 0);
    return piece;
}

MapPiece Avenue(int treeKind)
{
    constexpr float SetBack = 1.0f;
    MapPiece piece{.Name = "avenue", .NearDistance = 85};
    Dice dice(treeKind);
    // The uneven gaps leave room for the bench and the bin between the first two trees.
    for (const float x : {-30.0f, -16.0f, 2.0f, 24.0f, 38.0f}) {
        PlantTree(piece, {x, 0, SetBack}, static_cast<TreeKind>(treeKind), dice);
        piece.Mesh.Paint(Palette::Soil).Floor({x - 0.6f, SetBack - 0.6f}, {x + 0.6f, SetBack + 0.6f}, MarkingLift);
    }
    AddBench(piece, {-23, 0, SetBack}, 180);
    AddBin(piece, {-21.2f, 0, SetBack});
    return piece;
}

} // namespace Quarro::Sandbox
