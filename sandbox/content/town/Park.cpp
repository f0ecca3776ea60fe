/*
 * Builds the park block out of pieces modelled around the block's centre, with the kerb's top as
 * height zero. BuildPark hands the piece functions to the site, some with a position and a turn,
 * and scatters trees last. The layout holds together through shared constants: the ring path and
 * the pond set where benches stand and where IsLawn lets a tree grow, so moving either shifts its
 * surroundings too.
 */
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Landmarks.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Streets.h"
#include "sandbox/content/town/Trees.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Layout;
using namespace Palette;

constexpr float LedgeWidth = 6.0f;
constexpr float RingPathRadius = 14.0f;
constexpr float PathWidth = 3.0f;
constexpr Vec3 PondCenter{Plots::Pond.Center.x, 0, Plots::Pond.Center.y};
constexpr float PondRadius = Plots::Pond.Size.y / 2;

// Ledges are given in town coordinates, while the pieces here are built around the centre of block
// (-1, 1), so both the block's offset and the kerb's height come off.
Vec3 InPark(Vec3 townPosition)
{
    return townPosition - BlockCenter(-1, 1) - Vec3(0, KerbHeight, 0);
}

MapPiece Paths()
{
    MapPiece piece{"park_paths", PieceKind::Ground};
    MeshBuilder& mesh = piece.Mesh;
    Shapes::Circle(mesh, RingPathRadius - PathWidth, RingPathRadius, MarkingLift, 24, Sand, Sand);
    Shapes::Radially(mesh, 4, [&] { mesh.Floor({-PathWidth / 2, 4}, {PathWidth / 2, FrontDistance}, MarkingLift); });
    mesh.Floor({PathWidth / 2, -37}, {FrontDistance, -20}, MarkingLift);

    // The stretch lasts as long as this object, so the paths must be drawn before it. It turns
    // circles of radius 11 into ovals: 27.5 / 22 = 1.25, which makes the half-width along x 13.75.
    const auto pond = mesh.At(PondCenter, Vec3(0.0f), {Plots::Pond.Size.x / Plots::Pond.Size.y, 1, 1});
    Shapes::Circle(mesh, 0, PondRadius, 0.05f, 14, Water, Water);
    mesh.Paint(Stone).Lathe(
        {}, {{PondRadius + 0.8f, 0}, {PondRadius + 0.6f, 0.12f}, {PondRadius - 0.3f, 0.12f}, {PondRadius - 0.4f, 0}},
        14, MeshBuilder::Ends::Open);
    for (const float yaw : {20.0f, 35.0f, 150.0f, 170.0f, 260.0f}) {
        const Vec3 pad = Shapes::Around(yaw, 6 + yaw / 100, 0.08f);
        mesh.Paint(Leaf).Face(Ellipse(pad, {0.5f, 0, 0}, {0, 0, 0.6f}, 6), Axis::Up);
    }
    return piece;
}

/// The walls of a ruined fort, in courses of ashlar.
MapPiece ClimbingWalls()
{
    constexpr float CourseHeight = 0.5f;
    MapPiece piece{"climbing_walls", PieceKind::Building};
    Dice dice(3);
    for (const Ledge& ledge : ParkLedges) {
        const Vec3 foot = InPark(ledge.Foot);
        piece.Block(foot - Vec3(LedgeWidth / 2, 0, 0), foot + Vec3(LedgeWidth / 2, ledge.Height, ledge.Depth));

        // Whole courses must fill the height, so it is divided again after rounding: a ledge of
        // 1.6 gets 3 courses of about 0.53. They alternate between 4 and 5 stones to stagger the
        // upright joints.
        const int courses = Math::RoundToInt(ledge.Height / CourseHeight);
        const float height = ledge.Height / static_cast<float>(courses);
        int stones = 4;
        for (const float y : Shapes::Spread(0, ledge.Height, courses)) {
            for (const float x : Shapes::Spread(-LedgeWidth / 2, LedgeWidth / 2, stones)) {
                const Vec3 size(LedgeWidth / static_cast<float>(stones), height, ledge.Depth);
                piece.Mesh.Paint(Shade(Stone, dice.Range(0.8f, 1.02f))).Box(foot + Vec3(x, y, ledge.Depth / 2), size);
            }
            stones = stones == 4 ? 5 : 4;
        }
    }
    return piece;
}

MapPiece Borders()
{
    MapPiece piece{"park_borders"};
    // Spread yields the middles of the parts, 22.5, 67.5 and so on, which keeps benches off the
    // four paths at 0, 90, 180 and 270 degrees. The beds likewise fall on the diagonals, inside
    // the ring.
    for (const float yaw : Shapes::Spread(0, 360, 8))
        AddBench(piece, Shapes::Around(yaw, RingPathRadius + 0.6f), yaw);
    for (const float yaw : Shapes::Spread(0, 360, 4))
        AddFlowerBed(piece, Shapes::Around(yaw, 8.3f), {2.8f, 2.8f});
    return piece;
}

// Expects a point at height 0, since both distances are measured in three dimensions. The margin
// of 6 round the pond must also cover its stretch: 17 from the centre still clears the long
// half-width of 13.75.
bool IsLawn(Vec3 at)
{
    const bool byPath = std::abs(at.x) < 4 || std::abs(at.z) < 4 || glm::length(at) < RingPathRadius + 4;
    const bool byWalls = at.x > 0 && at.z < -14;
    return !byPath && !byWalls && glm::distance(at, PondCenter) > PondRadius + 6;
}

} // namespace

void BuildPark(Site& site)
{
    site.Place(Paths);
    site.Place(Borders);
    site.Place(Bandstand);
    site.Place(ClimbingWalls);
    site.Place(Keep, {25, 0, -15});
    // Five degrees at radius 27 shift each lamp about 2.4 sideways, just off a path that reaches
    // 1.5 from its middle line.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        site.Place(GlobeLamp, Shapes::Around(yaw + 5, 27), yaw);

    using enum TreeKind;
    Dice dice(8);
    for (const float z : Shapes::Spread(-44, 44, 6)) {
        for (const float x : Shapes::Spread(-44, 44, 6)) {
            const Vec3 foot{x + dice.Range(-4, 4), 0, z + dice.Range(-4, 4)};
            // The kind is drawn even for a rejected point, but the last roll happens only for a
            // planted tree. A change to IsLawn therefore alters the rolls of every tree after the
            // first point it affects.
            const TreeKind kind = dice.Pick(std::array{Oak, Oak, Oak, Blossom, Maple, Fir});
            if (IsLawn(foot))
                site.Place(Tree, static_cast<int>(kind), foot, x * z, dice.Range(1.0f, 1.5f));
        }
    }
}

} // namespace Quarro::Sandbox
