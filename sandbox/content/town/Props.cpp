/*
 * Models the small furnishings of the town, each around its own origin at ground level or, for
 * hanging things, at the point of suspension. The Add functions draw into a piece or mesh that the
 * caller owns, and the others return a finished piece. Visible shapes go to the piece's mesh,
 * collision shapes to its solid, and AddSolid serves for parts that need both. The mesh keeps its
 * current colour, material and placement between calls, so the order of drawing matters
 * throughout. Variants and fixed seeds feed the dice that vary colours and shapes.
 */
#include "sandbox/content/town/Props.h"

#include "sandbox/content/town/Shapes.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Shapes::Around;
using Shapes::Spread;

constexpr auto Open = MeshBuilder::Ends::Open;
constexpr Color Ironwork = Rgb(0x2F4540);
constexpr std::array Canvas{Red, Teal, Yellow, Blue, Orange, Green};

// Leaves the pen on Ironwork, which StreetLamp and GlobeLamp rely on when they draw their arms
// without choosing a colour. The collision shape has four sides and a plain taper, simpler than
// the six-sided post that is seen.
void AddLampPost(MapPiece& piece, float height)
{
    piece.Mesh.Paint(Ironwork).Lathe({}, {{0.2f, 0}, {0.17f, 0.9f}, {0.09f, 1.1f}, {0.06f, height}}, 6, Open);
    piece.Solid.Lathe({}, {{0.16f, 0}, {0.1f, height}}, 4);
}

// Draws at the mesh's current placement, with the backrest on the +z side, so the caller must move
// and turn the mesh first.
void AddChair(MeshBuilder& mesh)
{
    mesh.Paint(Wood).Box({0, 0.45f, 0}, {0.42f, 0.05f, 0.42f}).Box({0, 0.75f, 0.21f}, {0.42f, 0.26f, 0.04f});
    mesh.Paint(Ironwork).Box({0, 0.22f, -0.17f}, {0.05f, 0.44f, 0.05f}).Box({0, 0.35f, 0.2f}, {0.05f, 0.7f, 0.05f});
}

} // namespace

void AddBench(MapPiece& piece, Vec3 foot, float yaw)
{
    MeshBuilder& mesh = piece.Mesh;
    const auto placed = mesh.At(foot, Vec3(0, yaw, 0));
    mesh.Paint(Wood).Box({0, 0.45f, 0}, {1.9f, 0.06f, 0.5f}).Box({0, 0.76f, 0.26f}, {1.9f, 0.3f, 0.05f});
    for (const float x : {-0.8f, 0.8f})
        mesh.Paint(Ironwork).Taper({x, 0, 0.05f}, {0.07f, 0.55f}, {0.07f, 0.05f}, 0.85f, {0, 0.25f});

    // The solid is a separate builder, so it needs the same placement again. Its box ends at 0.48,
    // the top of the seat, and leaves the backrest without collision.
    const auto solid = piece.Solid.At(foot, Vec3(0, yaw, 0));
    piece.Solid.Box({0, 0.24f, 0}, {1.9f, 0.48f, 0.55f});
}

void AddBin(MapPiece& piece, Vec3 foot)
{
    piece.AddSolid(MeshBuilder().Paint(Ironwork).Lathe(foot, {{0.22f, 0}, {0.28f, 0.85f}}, 6));
}

void AddFlowerBed(MapPiece& piece, Vec3 center, Vec2 size)
{
    constexpr float Height = 0.4f;
    piece.AddSolid(MeshBuilder().Paint(Stone).Taper(center, size, size, Height));
    MeshBuilder& mesh = piece.Mesh;
    mesh.Paint(Shade(Leaf, 0.85f)).Taper(center + Vec3(0, Height, 0), size - 0.35f, size - 0.8f, 0.2f);

    // The position seeds the dice, so a bed needs no variant of its own. The absolute value keeps
    // the conversion to an unsigned number defined. Beds at (5.87, 5.87) and (-5.87, -5.87) both
    // give 58 and so share their rolls.
    Dice dice(static_cast<std::uint64_t>(std::abs(center.x * 7 + center.z * 3)));
    const Color bloom = dice.Pick(std::array{Red, Pink, Lilac, Orange});
    // The number of flowers follows the area: 2.8 by 2.8 gives 12.5, cut to 12. Their centres stay
    // within 0.95 of the middle, on the flat top of the soil, which reaches 1.0. Half the entries
    // in the colour list are the bed's own bloom.
    for (int flower = 0; flower < static_cast<int>(size.x * size.y * 1.6f); ++flower) {
        const Vec2 at = (size - 0.9f) * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};
        mesh.Paint(dice.Pick(std::array{bloom, bloom, Yellow, White}));
        mesh.Lathe(center + Vec3(at.x, Height + 0.18f, at.y), {{0.2f, 0}, {0, 0.22f}}, 4, Open);
    }
}

void AddParasol(MeshBuilder& mesh, Vec3 foot, Color color)
{
    constexpr int Gores = 8;
    const auto placed = mesh.At(foot);
    mesh.Paint(White).Lathe({}, {{0.04f, -0.3f}, {0.04f, 2.8f}}, 4, Open);
    bool isWhite = false;
    // The drawing function is not told which turn it is in, so the flag outside it carries the
    // alternation. The number of gores must stay even, or two of one colour would meet where the
    // circle closes. Each gore is drawn facing up and down to be seen from both sides.
    Shapes::Radially(mesh, Gores, [&] {
        const Ring gore{{0, 2.85f, 0}, Around(0, 1.6f, 2.25f), Around(360.0f / Gores, 1.6f, 2.25f)};
        mesh.Paint(isWhite ? White : color).Face(gore, Axis::Up).Face(gore, Axis::Down);
        isWhite = !isWhite;
    });
}

MapPiece Bunting()
{
    constexpr int Pennants = 30;
    constexpr float HalfLength = 12.0f;
    // Maps a position counted in pennants to a point on a parabola: 0 gives x = -12 at height 5,
    // 15 gives the lowest point at 3.8, and 30 gives x = 12 at height 5 again. Fractions are
    // allowed, which lets the cloth start and end between the steps.
    const auto pointAt = [](float pennant) {
        const float along = 2 * pennant / Pennants - 1;
        return Vec3(along * HalfLength, 3.8f + 1.2f * along * along, 0);
    };

    MapPiece piece{"bunting"};
    MeshBuilder& mesh = piece.Mesh;
    const auto addCloth = [&](Color color, const Ring& corners) {
        mesh.Paint(color).Face(corners, Axis::Back).Face(corners, Axis::Forward);
    };
    for (int pennant = 0; pennant < Pennants; ++pennant) {
        const auto at = static_cast<float>(pennant);
        addCloth(Charcoal, {pointAt(at), pointAt(at + 1), pointAt(at + 0.5f) + Vec3(0, 0.04f, 0)});
        addCloth(Canvas[pennant % Canvas.size()],
                 {pointAt(at + 0.2f), pointAt(at + 0.8f), pointAt(at + 0.5f) - Vec3(0, 0.5f, 0)});
        // Every second pennant gets a bulb. The painted material has to be restored afterwards,
        // because addCloth sets only the colour and the next cloth would otherwise take the bulb's
        // material.
        if (pennant % 2 == 1)
            mesh.Use(BulbMaterial)
                .Paint(White)
                .Sphere(pointAt(at) - Vec3(0, 0.1f, 0), Vec3(0.12f), 4, 2)
                .Use(PaintedMaterial);
    }
    return piece;
}

MapPiece Lantern()
{
    constexpr Vec3 Flame{0, -2, 0};
    MapPiece piece{"lantern"};
    // Profile heights count from the flame, so the rod's last point at -Flame.y, 2 above it, ends
    // exactly at the piece's origin, where the lantern hangs.
    piece.Mesh.Paint(Ironwork).Lathe(Flame, {{0.55f, 0.4f}, {0.05f, 0.8f}, {0.03f, -Flame.y}}, 6);
    piece.Mesh.Use(BulbMaterial).Paint(Cream).Lathe(Flame, {{0, -0.55f}, {0.28f, -0.45f}, {0.45f, 0.4f}}, 6, Open);
    piece.Lamps.push_back(Flame);
    return piece;
}

MapPiece StreetLamp()
{
    const Vec3 lantern(0, 6.1f, -1.7f);
    MapPiece piece{"street_lamp"};
    AddLampPost(piece, 6.2f);
    MeshBuilder& mesh = piece.Mesh;
    // The second beam starts at z = -0.68, a little before the first one ends, so that the two
    // overlap at the bend.
    mesh.Beam({0, 6.15f, 0}, {0, 6.8f, -0.7f}, {0.08f, 0.08f})
        .Beam({0, 6.8f, -0.68f}, {0, 6.7f, -1.7f}, {0.08f, 0.08f});
    mesh.Lathe(lantern, {{0.42f, 0.3f}, {0.08f, 0.64f}}, 6);
    mesh.Use(BulbMaterial).Paint(Cream).Lathe(lantern, {{0, -0.05f}, {0.2f, 0}, {0.3f, 0.3f}}, 6, Open);
    piece.Lamps.push_back(lantern);
    return piece;
}

MapPiece GlobeLamp()
{
    constexpr float Height = 4.6f;
    MapPiece piece{"globe_lamp"};
    AddLampPost(piece, Height + 0.5f);
    piece.Mesh.Box({0, Height - 0.5f, 0}, {1.4f, 0.07f, 0.07f});
    for (const float x : {-0.66f, 0.66f}) {
        // The globe of the previous pass left the bulb material and white on the pen, so both are
        // set back before the next holder.
        piece.Mesh.Use(PaintedMaterial)
            .Paint(Ironwork)
            .Lathe({x, Height - 0.5f, 0}, {{0.04f, 0}, {0.14f, 0.25f}}, 4, Open);
        piece.Mesh.Use(BulbMaterial).Paint(White).Sphere({x, Height, 0}, Vec3(0.3f), 6, 4);
    }
    // One light stands for both globes. It sits at 5.6, above the post's top at 5.1.
    piece.Lamps.emplace_back(0, Height + 1, 0);
    return piece;
}

MapPiece Fountain()
{
    constexpr Color Spray = Rgb(0xCFEAF2);
    MapPiece piece{"fountain"};
    MeshBuilder basin;
    basin.Paint(Stone).Lathe({}, {{3.7f, 0}, {3.7f, 0.5f}, {3.85f, 0.65f}, {3.3f, 0.65f}, {3.3f, 0.3f}}, 12);
    basin.Paint(Cream).Lathe({}, {{0.9f, 0.3f}, {0.4f, 1.1f}, {0.4f, 1.6f}, {1.9f, 2.1f}, {1.9f, 2.25f}}, 12);
    basin.Lathe({}, {{0.35f, 2.25f}, {0.2f, 3.2f}, {0.95f, 3.5f}, {0.95f, 3.62f}});
    piece.AddSolid(basin);

    MeshBuilder& mesh = piece.Mesh;
    // The water reaches 3.35, slightly into the stone whose inner wall stands at 3.3, which leaves
    // no gap at the edge. Water and spray go to the mesh alone and add no collision.
    Shapes::Circle(mesh, 0, 3.35f, 0.48f, 12, Water, Shade(Water, 1.08f));
    Shapes::Circle(mesh, 0, 1.7f, 2.28f, 12, Water, Water);
    mesh.Paint(Spray).Lathe({0, 3.6f, 0}, {{0.06f, 0}, {0.1f, 0.7f}, {0.32f, 0.95f}, {0, 1.15f}}, 6, Open);
    // Each stream runs over the upper bowl's rim and then falls to 0.45, just under the pool's
    // surface at 0.48, so its end is hidden.
    Shapes::Radially(mesh, 6, [&] {
        mesh.Cone({0, 2.25f, 1.85f}, {0, 1.9f, 2.25f}, 0.04f, 0.05f, 3)
            .Cone({0, 1.92f, 2.25f}, {0, 0.45f, 2.6f}, 0.05f, 0.09f, 3);
    });
    return piece;
}

MapPiece MarketStall(int variant)
{
    constexpr float Half = 1.9f;
    MapPiece piece{"market_stall"};
    piece.AddSolid(MeshBuilder().Paint(Wood).Box({0, 0.42f, 0}, {2 * Half - 0.2f, 0.84f, 1.6f}));
    MeshBuilder& mesh = piece.Mesh;
    Shapes::Radially(mesh, 2, [&] {
        for (const float x : {0.1f - Half, Half - 0.1f})
            mesh.Paint(DarkWood).Box({x, 1.2f, -0.85f}, {0.08f, 2.4f, 0.08f});
        // Declared inside the drawing function so that each side starts with the coloured stripe.
        // With an odd count of nine, the stripes of the turned half meet those of the same colour
        // along the ridge.
        bool isWhite = false;
        for (const float x : Spread(-Half, Half, 9)) {
            const Vec3 side(Half / 9, 0, 0);
            const Vec3 ridge(x, 3, 0);
            const Vec3 rim(x, 2.25f, -1.45f);
            const Ring cloth{ridge - side, ridge + side, rim + side, rim - side};
            mesh.Paint(isWhite ? White : Canvas[variant % Canvas.size()]).Face(cloth, Axis::Up).Face(cloth, Axis::Down);
            mesh.Face({rim - side, rim + side, rim - Vec3(0, 0.25f, 0)}, Axis::Back);
            isWhite = !isWhite;
        }
    });

    // The variant also seeds the goods, so stalls 1 and 7 share a cloth colour but not a seed. The
    // piles start at 0.84, the top of the counter.
    Dice dice(variant);
    for (const float x : Spread(0.2f - Half, Half - 0.2f, 4)) {
        mesh.Paint(dice.Pick(std::array{Red, Orange, Yellow, Leaf, Plum, Pink}));
        mesh.Taper({x, 0.84f, -0.1f}, {0.75f, 1.2f}, {0.4f, 0.5f}, 0.3f, {0, 0.2f});
    }
    return piece;
}

MapPiece CafeTables(int variant)
{
    MapPiece piece{"cafe_tables"};
    MeshBuilder& mesh = piece.Mesh;
    for (const float x : Spread(-7, 7, 3)) {
        // The tables stand at x = -4.67, 0 and 4.67. Only the middle one passes the test and moves
        // to the other side of the line, which makes a zigzag.
        const Vec3 foot(x, 0, std::abs(x) < 1 ? -0.8f : 0.8f);
        AddParasol(mesh, foot, Canvas[variant % Canvas.size()]);
        piece.AddSolid(MeshBuilder().Paint(White).Lathe(foot, {{0.55f, 0.7f}, {0.55f, 0.76f}}));
        const auto placed = mesh.At(foot, Vec3(0, x * 9, 0));
        Shapes::Radially(mesh, 3, [&] {
            // Moves the chair out from the table within the current turn. Its backrest is on the
            // far side, so all three chairs face the middle.
            const auto drawnBack = mesh.At({0, 0, 0.9f});
            AddChair(mesh);
        });
    }
    return piece;
}

MapPiece Containers(int variant)
{
    constexpr Vec3 Size{12, 2.6f, 2.45f};
    MapPiece piece{"containers"};
    Dice dice(variant + 40);
    for (const float z : {-2.7f, 0.0f, 2.7f}) {
        const int levels = 1 + dice.Below(3);
        for (int level = 0; level < levels; ++level) {
            const Color color = Shade(dice.Pick(Canvas), 0.88f);
            // Adding half a level puts the centres at 1.3, 3.9 and 6.5, so each container rests on
            // the one below. The small shift along x keeps the stack from looking perfectly
            // aligned.
            const Vec3 center(dice.Range(-0.4f, 0.4f), Size.y * (static_cast<float>(level) + 0.5f), z);
            piece.AddSolid(MeshBuilder().Paint(color).Box(center, Size));
            const auto placed = piece.Mesh.At(center);
            Shapes::Radially(piece.Mesh, 2, [&] {
                // The ribs stand 0.03 proud of the long sides, since panels in the same plane as
                // the box would flicker against it.
                for (const float x : Spread(-5.8f, 5.8f, 10))
                    piece.Mesh.Paint(Shade(color, 0.84f))
                        .Panel({x, 0, -Size.z / 2 - 0.03f}, {0.2f, 0, 0}, {0, 1.1f, 0});
            });
        }
    }
    return piece;
}

MapPiece Boulder()
{
    MapPiece piece{"boulder"};
    // Both stones draw from the same dice, so the second continues the sequence and gets a shape
    // different from the first.
    Dice dice(5);
    MeshBuilder stones;
    Shapes::Foliage(stones, {0, 0.3f, 0}, {1.8f, 1.3f, 1.4f}, Rock, dice);
    Shapes::Foliage(stones, {1.8f, 0, 0.8f}, {1.0f, 0.9f, 1.1f}, Rock, dice);
    piece.AddSolid(stones);
    return piece;
}

MapPiece Crate()
{
    MapPiece piece{"crate"};
    piece.Block({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f});
    MeshBuilder& mesh = piece.Mesh;
    mesh.Paint(Wood).Box({0, 0.5f, 0}, Vec3(0.94f)).Paint(Shade(Wood, 0.76f));
    // Each quarter turn adds one corner post, a lower and an upper rail and a diagonal, which
    // together close the frame. The posts reach 0.44 + 0.06 = 0.5, flush with the block, while the
    // boards lie back at 0.47.
    Shapes::Radially(mesh, 4, [&] {
        mesh.Box({0.44f, 0.5f, 0.44f}, {0.12f, 1, 0.12f});
        mesh.Box({0, 0.06f, 0.44f}, {0.76f, 0.12f, 0.12f}).Box({0, 0.94f, 0.44f}, {0.76f, 0.12f, 0.12f});
        mesh.Beam({-0.4f, 0.1f, 0.47f}, {0.4f, 0.9f, 0.47f}, {0.04f, 0.12f});
    });
    return piece;
}

} // namespace Quarro::Sandbox
