#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Trees.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Layout;
using namespace Palette;
using Shapes::Around;
using Shapes::Circle;

constexpr Color Sandstone = Rgb(0xD6C3A0);
constexpr Color Redstone = Rgb(0xBF8468);
constexpr Color Bluestone = Rgb(0x7C8B98);

/// The rectangular slabs lie a little below the mosaic that covers their middle.
constexpr float SlabLevel = -0.02f;
constexpr float RoseRadius = 9.0f;
constexpr float MosaicRadius = 34.0f;
/// The middle of the strip between the open ground and the street, where everything stands.
constexpr float Margin = (SquareOpenDistance + KerbDistance) / 2;
constexpr std::array LampPosts{-36.0f, -12.0f, 12.0f, 36.0f};

/// Eight points, each a light and a dark half, with the ground between them.
void LayCompassRose(MeshBuilder& mesh)
{
    Shapes::Radially(mesh, 4, [&] {
        for (const float point : {0.0f, 45.0f}) {
            const Color color = point == 0 ? Teal : Redstone;
            const Vec3 tip = Around(point, point == 0 ? RoseRadius : RoseRadius * 0.7f);
            for (const float side : {-22.5f, 22.5f}) {
                const Vec3 notch = Around(point + side, RoseRadius * 0.3f);
                mesh.Paint(side < 0 ? color : Blend(color, Cream, 0.45f)).Face({{}, tip, notch}, Axis::Up);
                mesh.Paint(Cream).Face({notch, tip, Around(point + side, RoseRadius)}, Axis::Up);
                mesh.Face({tip, Around(point, RoseRadius), Around(point + side, RoseRadius)}, Axis::Up);
            }
        }
    });
}

/// Courses of slabs round the rose, crossed by sixteen spokes.
void LayCourses(MeshBuilder& mesh, float inner, float outer, int slabs)
{
    constexpr int Spokes = 16;
    Dice dice(slabs);
    const int courses = Math::RoundToInt((outer - inner) / 1.4f);
    const float depth = (outer - inner) / static_cast<float>(courses) / 2;
    const float width = 180.0f / static_cast<float>(slabs);
    for (const float radius : Shapes::Spread(inner, outer, courses)) {
        for (int slab = 0; slab < slabs; ++slab) {
            const float yaw = 2 * width * static_cast<float>(slab);
            const bool isSpoke = slab % (slabs / Spokes) == 0;
            mesh.Paint(Shade(isSpoke ? Blend(Sandstone, Redstone, 0.55f) : Sandstone, dice.Range(0.93f, 1.03f)));
            mesh.Face({Around(yaw - width, radius - depth), Around(yaw - width, radius + depth),
                       Around(yaw + width, radius + depth), Around(yaw + width, radius - depth)});
        }
    }
}

Piece SquareGround()
{
    Piece piece{"square", PieceKind::Ground};
    piece.Block({-KerbDistance, -2, -KerbDistance}, {KerbDistance, 0, KerbDistance});

    MeshBuilder& mesh = piece.Mesh;
    Shapes::Paving(mesh, Vec2(-KerbDistance), Vec2(KerbDistance), SlabLevel, 3.125f, Pavement);
    LayCompassRose(mesh);
    LayCourses(mesh, RoseRadius + 0.6f, 20, 48);
    LayCourses(mesh, 21, MosaicRadius, 96);

    // The borders lie on top, where they hide the seams between rings of different counts.
    constexpr float BorderLevel = 0.008f;
    Circle(mesh, RoseRadius - 0.2f, RoseRadius + 0.7f, BorderLevel, 48, Bluestone, Shade(Bluestone, 0.92f));
    Circle(mesh, 19.9f, 21.1f, BorderLevel, 96, Bluestone, Cream);
    Circle(mesh, MosaicRadius - 0.1f, MosaicRadius + 1.3f, BorderLevel, 96, Redstone, Shade(Redstone, 0.93f));
    Shapes::Radially(mesh, 4, [&] {
        mesh.Paint(Bluestone).Floor(Vec2(-SquareOpenDistance), {SquareOpenDistance, 0.8f - SquareOpenDistance}, 0);
    });

    mesh.Paint(White);
    for (int bay = 0; bay < ParkingBayCount; ++bay) {
        const Vec3 center = ParkingBay(bay).Position - SquareCenter;
        for (const float x : {center.x - ParkingBayWidth / 2, center.x + ParkingBayWidth / 2})
            mesh.Floor({x - 0.07f, center.z - 2.8f}, {x + 0.07f, center.z + 2.8f}, 0);
    }
    return piece;
}

/// Trees in flower beds, with benches that face the square, for one half of its south side turned.
Piece Arbour(int treeKind)
{
    Piece piece{"arbour"};
    Dice dice(treeKind);
    for (const float x : {-8.0f, 0.0f, 8.0f}) {
        AddFlowerBed(piece, {x, 0, 0}, {2.8f, 2.8f});
        PlantTree(piece, {x, 0.4f, 0}, static_cast<TreeKind>(treeKind), dice);
    }
    for (const float x : {-4.0f, 4.0f})
        AddBench(piece, {x, 0, 0.6f}, 180);
    AddBin(piece, {-5.6f, 0, 0.6f});
    return piece;
}

Piece Bunting()
{
    Piece piece{"bunting"};
    AddBunting(piece.Mesh, {-12, 5, 0}, {12, 5, 0});
    return piece;
}

void PlaceArbours(Site& site, TreeKind kind)
{
    for (const float x : {-24.0f, 24.0f}) {
        site.Place(Arbour, static_cast<int>(kind), {x, 0, -Margin - 2.4f});
        site.Place(Bunting, {x, 0, -SquareOpenDistance - 0.6f});
    }
}

} // namespace

void BuildSquare(Site& site)
{
    site.Place(SquareGround);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto side = site.At({}, yaw);
        for (const float x : LampPosts)
            site.Place(GlobeLamp, {yaw == 0 && std::abs(x) < 20 ? x * 0.7f : x, 0, -SquareOpenDistance - 0.6f});
        site.Place(Tree, static_cast<int>(TreeKind::Oak), {-Margin, 0, -Margin}, yaw, 1.1f);
    }
    {
        const auto west = site.At({}, 90);
        PlaceArbours(site, TreeKind::Lime);
        site.Place(Fountain, {0, 0, -Margin});
        int stall = 0;
        for (const float x : {-30.0f, -24.0f, -18.0f, 18.0f, 24.0f, 30.0f})
            site.Place(MarketStall, stall++, {x, 0, -Margin + 1.8f}, 180);
    }
    {
        const auto north = site.At({}, 180);
        PlaceArbours(site, TreeKind::Blossom);
    }
    const auto east = site.At({}, 270);
    PlaceArbours(site, TreeKind::Lime);
    site.Place(Fountain, {0, 0, -Margin});
    site.Place(CafeTables, 0, {-24, 0, -Margin + 1.8f});
    site.Place(CafeTables, 1, {24, 0, -Margin + 1.8f});
}

} // namespace Quarro::Sandbox
