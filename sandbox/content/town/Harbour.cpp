/*
 * Builds the waterfront in a frame whose x runs east and whose negative z points out to sea.
 * Functions that return a MapPiece model one part each, and BuildHarbour places them. The large
 * masonry is modelled for positive x only and doubled by PlaceMirrored, while Furnish repeats
 * unmirrored pieces on both sides. What exists once, such as the pier, the crane and the boats, is
 * placed last with coordinates of its own. Shapes given to a piece's Solid or to AddSolid are kept
 * apart from details that go into its Mesh alone.
 */
#include "sandbox/content/kit/Lettering.h"
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Facade.h"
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
using Shapes::Spread;

// The harbour is symmetrical. Its origin is at sea level, below the head of its stairs, and its east half is described.
constexpr Vec3 HarbourOrigin{(HarbourWestX + HarbourEastX) / 2, SeaLevel, PromenadeEdgeZ};
constexpr float HalfLength = (HarbourEastX - HarbourWestX) / 2;
constexpr float Top = PavementHeight;
// One metre below the island's SeabedHeight of -9, so no gap opens under the walls.
constexpr float Bottom = -10.0f;
constexpr float PromenadeDepth = 12.0f;
// Converted from town to harbour coordinates; negative, since the quay lies seaward of the
// promenade's edge.
constexpr float QuayEdge = QuayEdgeZ - PromenadeEdgeZ;
constexpr float StairsHalfWidth = 6.0f;
constexpr float BastionStart = 48.0f;
constexpr float BastionEnd = 72.0f;
constexpr float BastionDepth = 26.0f;
constexpr float RampEnd = 142.0f;
constexpr float RampWidth = 9.0f;
constexpr float MoleEnd = QuayEdge - Plots::MoleLength;

/// Places a piece of the east half and its mirror image, each with its origin moved to `center`.
void PlaceMirrored(Site& site, const MapPiece& east, Vec3 center)
{
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror(side, 1, 1);
        // The suffix gives the two halves different names. Only Mesh and Solid are carried over,
        // so lamps listed in an east piece would be lost.
        MapPiece piece{east.Name + (side < 0 ? "_west" : "_east"), east.Kind};
        for (const auto part : {&MapPiece::Mesh, &MapPiece::Solid}) {
            // Mirrors first, then moves, and must stay alive during the Append. With a centre of
            // 48, a corner at x = 72 becomes 24 in the east piece and -24 in the west one; placing
            // them at 48 and -48 brings it to 72 and -72.
            const auto moved = (piece.*part).At(-center * mirror, Vec3(0.0f), mirror);
            (piece.*part).Append(east.*part);
        }
        site.Place(piece, center * mirror);
    }
}

/// A solid mass of masonry with a paved top.
void AddPlatform(MapPiece& piece, Vec2 min, Vec2 max, float height, Color paving)
{
    // The solid is a plain box; the mesh needs only the paving and the four sides, which is why
    // the lofts below have open ends.
    piece.Solid.BoxBetween({min.x, Bottom, min.y}, {max.x, height, max.y});
    Shapes::Paving(piece.Mesh, min, max, height, 3, paving);

    // The corners come in the same order at any height, so that a loft between two outlines joins
    // like with like.
    const auto outline = [&](float y) {
        return Ring{{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}};
    };
    constexpr float TideLine = 0.6f;
    constexpr auto Open = MeshBuilder::Ends::Open;
    piece.Mesh.Paint(Blend(Rock, Pine, 0.5f)).Loft({outline(Bottom), outline(TideLine)}, Open);
    // Courses are about 0.9 m before they are squeezed between the tide line and the coping. A
    // height of 2.6 gives three, with joints at 0.6, 1.13, 1.67 and 2.2. The height has to exceed
    // 1, or the coping would start below the tide line.
    const int courses = Math::RoundToInt(height / 0.9f);
    const auto joint = [&](int course) {
        return Math::Lerp(TideLine, height - 0.4f, static_cast<float>(course) / static_cast<float>(courses));
    };
    for (int course = 0; course < courses; ++course)
        piece.Mesh.Paint(Shade(Blend(Stone, Apricot, 0.25f), course % 2 == 0 ? 0.97f : 0.9f))
            .Loft({outline(joint(course)), outline(joint(course + 1))}, Open);
    piece.Mesh.Paint(Cream).Loft({outline(height - 0.4f), outline(height)}, Open);
}

void AddRailing(MapPiece& piece, Vec3 from, Vec3 to)
{
    Shapes::Balustrade(piece.Mesh, from, to);
    // One beam stands in for the balusters. It is 1 m high and its axis is raised by half of that,
    // so it reaches from the floor to 1 m.
    piece.Solid.Beam(from + Vec3(0, 0.5f, 0), to + Vec3(0, 0.5f, 0), {0.36f, 1});
}

/// Boathouses under the promenade, for the stretch of wall between two values of x.
void AddVaults(MeshBuilder& mesh, float from, float to, float z)
{
    // Seeding with the start gives each stretch its own sequence of colours. `from` must not be
    // negative, because converting a negative float to an unsigned integer is undefined.
    Dice dice(static_cast<std::uint64_t>(from));
    Facade wall(mesh, {0, QuayHeight, z}, 0, Detail::Near, 1);
    // Bays are about 7 m wide: the stretch from 7 to 48 gets 6, the one from 49 to 71 gets 3.
    for (const float x : Spread(from, to, Math::RoundToInt((to - from) / 7))) {
        wall.Door({x, 0}, dice.Pick(std::array{Blue, Red, Teal, Yellow, Green}), {3.6f, 3});
        // A pier beside the door, ending 0.4 below the promenade, where the platform's cream
        // coping begins.
        wall.Ledge({x + 3.1f, 0}, {0.8f, Top - QuayHeight - 0.4f}, 0.35f, Stone);
    }
}

MapPiece Terraces()
{
    MapPiece piece{"seafront", PieceKind::Ground};
    AddPlatform(piece, {0, 0}, {HalfLength, PromenadeDepth}, Top, Pavement);
    // Both slabs meet at z = 0, the promenade's edge, where the ground drops from Top to
    // QuayHeight.
    AddPlatform(piece, {0, QuayEdge}, {HalfLength, 0}, QuayHeight, Blend(Concrete, Stone, 0.5f));
    return piece;
}

MapPiece Bastion()
{
    constexpr float Inset = 0.4f;
    MapPiece piece{"bastion", PieceKind::Building};
    AddPlatform(piece, {BastionStart, -BastionDepth}, {BastionEnd, 0}, Top, Pavement);
    // Follows the promenade's edge from the stairs, then goes round the bastion. It stops at z =
    // -RampWidth on the east side, so that the ramp's head stays open.
    const std::array<Vec3, 5> railing{{{StairsHalfWidth, Top, Inset},
                                       {BastionStart + Inset, Top, Inset},
                                       {BastionStart + Inset, Top, Inset - BastionDepth},
                                       {BastionEnd - Inset, Top, Inset - BastionDepth},
                                       {BastionEnd - Inset, Top, -RampWidth}}};
    for (std::size_t corner = 1; corner < railing.size(); ++corner)
        AddRailing(piece, railing[corner - 1], railing[corner]);
    AddVaults(piece.Mesh, StairsHalfWidth + 1, BastionStart, 0);
    AddVaults(piece.Mesh, BastionStart + 1, BastionEnd - 1, -BastionDepth);
    return piece;
}

MapPiece Ramp()
{
    MapPiece piece{"ramp", PieceKind::Building};
    const Vec3 head(BastionEnd, Top, -RampWidth);
    const Vec3 foot(RampEnd, QuayHeight, -RampWidth);
    // A wedge with its upright side against the bastion, extruded north until it meets the
    // promenade wall at z = 0.
    piece.AddSolid(MeshBuilder().Paint(Stone).Extrude({head, foot, {head.x, foot.y, head.z}}, {0, 0, RampWidth}));
    AddRailing(piece, head + Vec3(0, 0, 0.4f), foot + Vec3(0, 0, 0.4f));
    AddRailing(piece, {BastionEnd, Top, 0.4f}, {HalfLength, Top, 0.4f});
    // Doors start only where the ramp has come down to the quay; before that it covers the wall.
    AddVaults(piece.Mesh, RampEnd, HalfLength - 2, 0);
    return piece;
}

/// Holds back the beach and the bank behind it, then runs out to sea and turns in.
MapPiece Mole()
{
    MapPiece piece{"mole", PieceKind::Building};
    const float inner = HalfLength - 1.5f;
    // A profile in y and z, extruded by 3 in x, so the wall straddles the harbour's end. Its top
    // is level as far as z = -22, then falls to 3.6 at z = -56, where the mole begins.
    const Ring bank{{inner, Bottom, PromenadeDepth},
                    {inner, Top + 0.4f, PromenadeDepth},
                    {inner, Top + 0.4f, -22},
                    {inner, 3.6f, -56},
                    {inner, Bottom, -56}};
    piece.AddSolid(MeshBuilder().Paint(Stone).Extrude(bank, {3, 0, 0}));
    AddPlatform(piece, {HalfLength - 3, MoleEnd}, {HalfLength + 3, -56}, 2.6f, Stone);
    // The arm stops at the inner face of the mole, so their paved tops meet without overlapping.
    AddPlatform(piece, {HalfLength - Plots::MoleArm, MoleEnd}, {HalfLength - 3, MoleEnd + 6}, 2.6f, Stone);
    return piece;
}

MapPiece GrandStairs()
{
    const int steps = Math::RoundToInt((Top - QuayHeight) / StepRise);
    // The flight starts this far out so that its last step ends at z = 0. The drop should be a
    // whole number of rises, since the railings run up to exactly Top.
    const Vec3 foot(0, QuayHeight, -StepRun * static_cast<float>(steps));
    MapPiece piece{"grand_stairs", PieceKind::Building};
    MeshBuilder stairs;
    Shapes::Stairs(stairs, foot, 2 * StairsHalfWidth, steps);
    piece.AddSolid(stairs);
    for (const float x : {0.3f - StairsHalfWidth, StairsHalfWidth - 0.3f})
        AddRailing(piece, foot + Vec3(x, 0, 0), {x, Top, 0});
    return piece;
}

/// Planks running south from its origin on the quay's edge, low enough to climb from the water.
MapPiece Jetty()
{
    constexpr float Length = Plots::JettyLength;
    constexpr float Deck = 0.85f;
    MapPiece piece{"jetty", PieceKind::Building};
    piece.Block({-1.5f, -2, -Length}, {1.5f, Deck, 0});
    MeshBuilder steps;
    // Five steps rise from the deck and end at z = 0, the quay's edge.
    Shapes::Stairs(steps, {0, Deck, -5 * StepRun}, 3, 5);
    piece.AddSolid(steps);

    Dice dice(2);
    // A plank's upper face lies exactly at Deck: its centre is 0.06 lower and it is 0.12 thick.
    for (const float z : Spread(-Length, 0, 40))
        piece.Mesh.Paint(Shade(Wood, dice.Range(0.86f, 1.04f))).Box({0, Deck - 0.06f, z}, {3, 0.12f, 0.72f});
    for (const float z : Spread(-Length - 2.5f, 0, 6)) {
        for (const float x : {-1.45f, 1.45f})
            piece.Mesh.Paint(DarkWood).Cylinder({x, -7, z}, {x, Deck + 0.6f, z}, 0.16f, 6);
    }
    return piece;
}

/// Leads out to the lighthouse, with a slipway beside it up which swimmers can walk.
MapPiece Pier()
{
    MapPiece piece{"pier", PieceKind::Building};
    AddPlatform(piece, {-4, -28}, {4, 0}, QuayHeight, Stone);
    AddPlatform(piece, {-8, -44}, {8, -28}, QuayHeight, Stone);
    // The slope begins at quay level against the pier's east face and ends 3 m under the sea, so
    // it passes through the waterline.
    piece.AddSolid(MeshBuilder().Paint(Concrete).Extrude({{4, QuayHeight, 0}, {4, -3, -22}, {4, -3, 0}}, {7, 0, 0}));
    return piece;
}

MapPiece Sailboat(int variant)
{
    // A cross-section with its deck edge at `sheer` and its bottom 0.5 below the water, narrower
    // and drawn in towards the middle of the boat.
    const auto section = [](float z, float half, float sheer) {
        return Ring{
            {-half, sheer, z}, {half, sheer, z}, {half * 0.6f, -0.5f, z * 0.9f}, {-half * 0.6f, -0.5f, z * 0.9f}};
    };
    MapPiece piece{"sailboat", PieceKind::Building};
    MeshBuilder hull;
    hull.Paint(std::array{White, Navy, Red}[variant % 3]);
    // From stern to bow, widest at z = -1. The last section keeps a half width of 0.05, so the bow
    // is a narrow edge and its faces do not collapse.
    hull.Loft({section(-4, 1.0f, 0.8f), section(-1, 1.4f, 0.8f), section(2, 1.15f, 0.9f), section(4.6f, 0.05f, 1.1f)});
    hull.Paint(Wood).Taper({0, 0.8f, -0.8f}, {1.9f, 5.6f}, {1.9f, 5.6f}, 0.12f);
    hull.Paint(Cream).Taper({0, 0.9f, 0.3f}, {1.5f, 2.8f}, {1.2f, 2}, 0.55f);
    piece.AddSolid(hull);

    const Vec3 masthead(0, 13.5f, 1);
    const Ring mainsail{masthead, {0, 2.2f, 0.9f}, {0.7f, 2.2f, -3.8f}};
    const Ring jib{masthead - Vec3(0, 1.5f, 0), {0, 1.3f, 4.4f}, {0.6f, 1.8f, 1.1f}};
    piece.Mesh.Paint(Wood).Cylinder({0, 0.8f, 1}, masthead, 0.07f, 4).Cylinder(mainsail[1], mainsail[2], 0.06f, 4);
    // A sail is a single sheet, drawn once for each side so that it shows from both.
    piece.Mesh.Paint(White).Face(mainsail, Axis::Left).Face(mainsail, Axis::Right);
    piece.Mesh.Paint(std::array{Red, Yellow, Sky}[variant % 3]).Face(jib, Axis::Left).Face(jib, Axis::Right);
    return piece;
}

MapPiece Crane()
{
    MapPiece piece{"crane", PieceKind::Building};
    MeshBuilder frame;
    Shapes::Radially(frame.Paint(Slate), 4, [&] {
        // One leg and one brace, repeated for four corners. The brace sits at 2.1 because that is
        // where a leg going from 3 to 1.2 over 8 m stands at a height of 4.
        frame.Beam({3, 0, 3}, {1.2f, 8, 1.2f}, {0.5f, 0.5f}).Beam({2.1f, 4, 2.1f}, {-2.1f, 4, 2.1f}, {0.3f, 0.3f});
    });
    frame.Paint(Yellow)
        .BevelBox({0, 9.7f, 0.8f}, {3.6f, 3.4f, 6}, 0.3f)
        .Beam({0, 9.5f, -2}, {0, 23, -15}, {0.9f, 0.9f});
    piece.AddSolid(frame);
    MeshBuilder& mesh = piece.Mesh;
    mesh.Paint(Yellow).Beam({0, 11, 2}, {0, 16, 1}, {0.4f, 0.4f});
    mesh.Paint(Black).Beam({0, 16, 1}, {0, 23.2f, -15}, {0.1f, 0.1f}).Beam({0, 23, -15}, {0, 12, -15}, {0.1f, 0.1f});
    mesh.Paint(Red).Box({0, 11.6f, -15}, {0.5f, 0.9f, 0.5f});
    // The cab is 6 deep around z = 0.8, so its front, and with it the window, is at -2.2.
    Facade(mesh, {0, 9.9f, -2.2f}, 0, Detail::Near, 0).Pane({0, 0}, {2.8f, 1.1f}, 1, WindowTone::Dim);
    return piece;
}

MapPiece HelipadMarking()
{
    MapPiece piece{"helipad", PieceKind::Ground};
    Shapes::Circle(piece.Mesh, 0, 5.6f, MarkingLift, 24, Slate, Slate);
    Shapes::Circle(piece.Mesh, 5.6f, 6.2f, MarkingLift, 24, Yellow, Yellow);
    // Tips the upright letter onto its back, one more lift above the disc so that the two do not
    // coincide.
    const auto flat = piece.Mesh.At({0, 2 * MarkingLift, 0}, Vec3(90, 0, 0));
    WriteLettering(piece.Mesh.Paint(White), "H", {}, 4.5f);
    return piece;
}

/// Palms and benches that look out to sea, and bollards on the quay below, along 40 m.
MapPiece PromenadeWalk()
{
    MapPiece piece{"promenade_walk", PieceKind::Building};
    Dice dice(4);
    for (const float x : Spread(-21, 21, 3)) {
        AddFlowerBed(piece, {x, Top, 3}, {2, 2});
        PlantTree(piece, {x, Top + 0.4f, 3}, TreeKind::Palm, dice);
        AddBench(piece, {x + 3.6f, Top, 2.4f}, 0);
        piece.AddSolid(MeshBuilder().Paint(Charcoal).Lathe({x, QuayHeight, QuayEdge + 0.7f},
                                                           {{0.2f, 0}, {0.16f, 0.4f}, {0.3f, 0.5f}, {0.2f, 0.62f}}, 6));
    }
    return piece;
}

void Furnish(Site& site, float side)
{
    for (const float x : {27.0f, 96.0f, 140.0f})
        site.Place(PromenadeWalk, {side * x, 0, 0});
    for (const float x : {7.5f, 46.0f, 76.0f, 118.0f, 160.0f}) {
        site.Place(GlobeLamp, {side * x, Top, 1.6f});
        site.Place(GlobeLamp, {side * x, QuayHeight, QuayEdge + 3});
    }
    site.Place(CafeTables, side < 0 ? 3 : 1, {side * 26, QuayHeight, -8});
}

} // namespace

void BuildHarbour(Site& site)
{
    // Placed before the harbour's frame exists, because this position is in town coordinates.
    site.Place(HelipadMarking, Helipad.Position);

    const auto harbour = site.At(HarbourOrigin);
    // The last argument only chooses where the origins of the two halves lie; it does not shift
    // the masonry.
    PlaceMirrored(site, Terraces(), {HalfLength / 2, 0, 0});
    PlaceMirrored(site, Bastion(), {BastionStart, 0, 0});
    PlaceMirrored(site, Ramp(), {(BastionEnd + HalfLength) / 2, 0, 0});
    PlaceMirrored(site, Mole(), {HalfLength - 20, 0, MoleEnd * 0.6f});
    site.Place(GrandStairs);
    Furnish(site, -1);
    Furnish(site, 1);
    site.Place(Bandstand, {(BastionStart + BastionEnd) / 2, Top, -17});

    for (const float x : Plots::JettyOffsets)
        site.Place(Jetty, {x, 0, QuayEdge});
    int boat = 0;
    // The two boats beyond z = -70 lie askew, with their x reused as a yaw: -95 and 85 degrees.
    // The others are turned by 180.
    for (const Vec2& berth :
         {Vec2(-26, -49), Vec2(-34, -60), Vec2(-56, -59), Vec2(-64, -48), Vec2(-95, -80), Vec2(85, -95)})
        site.Place(Sailboat, boat++ % 3, {berth.x, 0, berth.y}, berth.y < -70 ? berth.x : 180.0f);

    int stall = 0;
    for (const float x : Spread(-44, -14, 5))
        site.Place(MarketStall, stall++, {x, QuayHeight, -24});
    site.Place(Pier, {Plots::Lighthouse.x, 0, QuayEdge});
    // The lighthouse has its door on the south, so half a turn makes it face the quay.
    site.Place(Lighthouse, {Plots::Lighthouse.x, QuayHeight, QuayEdge + Plots::Lighthouse.y}, 180);
    // The jib reaches 15 m south of the crane's origin, which brings its hook about 9.5 m beyond
    // the quay's edge.
    site.Place(Crane, {108, QuayHeight, QuayEdge + 5}, 15);
    site.Place(Containers, 0, {92, QuayHeight, -17});
    site.Place(Containers, 1, {130, QuayHeight, -29});
}

} // namespace Quarro::Sandbox
