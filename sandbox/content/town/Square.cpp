/*
 * Builds the town square: one ground piece with a round mosaic, then lamps, trees, arbours,
 * fountains, stalls and café tables around it. Everything along an edge is written as if for the
 * south side, and a turned origin of the Site carries it to another side. The mosaic grows
 * outwards from the compass rose in rings of slabs, and borders laid slightly higher cover the
 * joints between them.
 */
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

constexpr Color Sandstone = Rgb(0xC8B08A);
constexpr Color Redstone = Rgb(0xB0705A);
constexpr Color Bluestone = Rgb(0x6C7C8C);

/// The square slabs lie a little lower than the round mosaic, whose edge covers theirs.
constexpr float SlabLevel = -0.02f;
// The four radii must ascend: each ring of courses starts where the one before it ends, and a
// border lies over each of these circles.
constexpr float RoseRadius = 3.6f;
constexpr float InnerBorder = 10.0f;
constexpr float OuterBorder = 20.5f;
constexpr float MosaicRadius = 34.0f;
/// The middle of the strip between the open ground and the street, where everything stands.
constexpr float Margin = (SquareOpenDistance + KerbDistance) / 2;
constexpr std::array LampPosts{-36.0f, -12.0f, 12.0f, 36.0f};

/// Eight points, each a light and a dark half, with the ground between them.
void LayCompassRose(MeshBuilder& mesh)
{
    // Four turns of two points, at 0 and 45 degrees, make the eight.
    Shapes::Radially(mesh, 4, [&] {
        for (const float point : {0.0f, 45.0f}) {
            const Color color = point == 0 ? Teal : Redstone;
            // The points at 0 reach the rim at 3.6 m, those at 45 only 2.52 m.
            const Vec3 tip = Around(point, point == 0 ? RoseRadius : RoseRadius * 0.7f);
            for (const float side : {-22.5f, 22.5f}) {
                // Neighbouring points share a notch: 0 + 22.5 and 45 - 22.5 are the same
                // direction.
                const Vec3 notch = Around(point + side, RoseRadius * 0.3f);
                mesh.Paint(side < 0 ? color : Blend(color, Cream, 0.45f)).Face({{}, tip, notch}, Axis::Up);
                mesh.Paint(Stone).Face({notch, tip, Around(point + side, RoseRadius)}, Axis::Up);
                // Fills the rim beyond a short point; a long one already reaches it.
                mesh.Face({tip, Around(point, RoseRadius), Around(point + side, RoseRadius)}, Axis::Up);
            }
        }
    });
}

/// Rings of slabs, with a dotted ray of red ones in each of sixteen directions.
void LayCourses(MeshBuilder& mesh, float inner, float outer, int courses, int slabs)
{
    // The number of slabs must be a multiple of 16 to give sixteen even rays: with 48 every third
    // slab is red, with 80 every fifth, with 96 every sixth. Fewer than 16 would divide by zero
    // below.
    constexpr int Rays = 16;
    const auto radius = [&](int course) {
        return Math::Lerp(inner, outer, static_cast<float>(course) / static_cast<float>(courses));
    };
    // Half a slab is taken off so that slab 0 is centred on direction 0: of 48 slabs it spans
    // -3.75 to 3.75 degrees. The remainder makes the last joint exactly the first, so the ring
    // closes without a crack.
    const auto joint = [&](int slab) {
        return 360 * (static_cast<float>(slab % slabs) - 0.5f) / static_cast<float>(slabs);
    };
    Dice dice(slabs);
    for (int course = 0; course < courses; ++course) {
        for (int slab = 0; slab < slabs; ++slab) {
            // Only even courses carry red slabs, which is what makes the rays dotted.
            const bool isRay = course % 2 == 0 && slab % (slabs / Rays) == 0;
            const Color stone =
                isRay ? Blend(Sandstone, Redstone, 0.45f) : Blend(Sandstone, Concrete, dice.Range(0, 0.3f));
            mesh.Paint(Shade(stone, dice.Range(0.94f, 1.03f)));
            mesh.Face({Around(joint(slab), radius(course)), Around(joint(slab), radius(course + 1)),
                       Around(joint(slab + 1), radius(course + 1)), Around(joint(slab + 1), radius(course))});
        }
    }
}

/// Lies on top, where it hides the seam between rings that have different numbers of slabs.
void LayBorder(MeshBuilder& mesh, float radius, float width, Color color)
{
    constexpr float Level = 0.008f;
    // Only the border of the rose gets 32 here; the one at InnerBorder is not below the limit and
    // gets 96 like the outer ones.
    Shapes::Circle(mesh, radius - width / 2, radius + width / 2, Level, radius < InnerBorder ? 32 : 96, color,
                   Shade(color, 0.91f));
}

/// Square slabs up to the edge of the mosaic; none is wasted beneath it.
void LayCorners(MeshBuilder& mesh)
{
    constexpr int Slabs = 50;
    // The slabs span twice KerbDistance, so half of one is KerbDistance / 50.
    constexpr float Half = KerbDistance / Slabs;
    Dice dice(1);
    for (const float z : Shapes::Spread(-KerbDistance, KerbDistance, Slabs)) {
        for (const float x : Shapes::Spread(-KerbDistance, KerbDistance, Slabs)) {
            // Measures to the corner farthest from the middle, so a slab is left out only if all
            // of it lies within 33 m. The spare metre hides the gaps along the straight-edged rim
            // of the mosaic.
            if (glm::length(glm::abs(Vec2(x, z)) + Half) > MosaicRadius - 1)
                mesh.Paint(Shade(Pavement, dice.Range(0.89f, 0.97f)))
                    .Floor(Vec2(x, z) - Half, Vec2(x, z) + Half, SlabLevel);
        }
    }
}

MapPiece SquareGround()
{
    MapPiece piece{"square", PieceKind::Ground};
    piece.Block({-KerbDistance, -2, -KerbDistance}, {KerbDistance, 0, KerbDistance});

    MeshBuilder& mesh = piece.Mesh;
    LayCorners(mesh);
    LayCompassRose(mesh);
    // Courses widen outwards, from about 0.58 m to 0.81 m and then 1.5 m, and the slab counts rise
    // with the radius so that slabs do not grow too long.
    LayCourses(mesh, RoseRadius, InnerBorder, 11, 48);
    LayCourses(mesh, InnerBorder, OuterBorder, 13, 80);
    LayCourses(mesh, OuterBorder, MosaicRadius, 9, 96);
    LayBorder(mesh, RoseRadius, 0.5f, Bluestone);
    LayBorder(mesh, InnerBorder, 0.6f, Redstone);
    LayBorder(mesh, OuterBorder, 1.2f, Bluestone);
    LayBorder(mesh, MosaicRadius, 1.6f, Redstone);
    Shapes::Radially(mesh, 4, [&] {
        mesh.Paint(Bluestone).Floor(Vec2(-SquareOpenDistance), {SquareOpenDistance, 0.8f - SquareOpenDistance}, 0);
    });

    mesh.Paint(White);
    for (int bay = 0; bay < ParkingBayCount; ++bay) {
        // Bays are given in town coordinates, while this piece is measured from the middle of the
        // square.
        const Vec3 center = ParkingBay(bay).Position - SquareCenter;
        for (const float x : {center.x - ParkingBayWidth / 2, center.x + ParkingBayWidth / 2})
            mesh.Floor({x - 0.07f, center.z - 2.8f}, {x + 0.07f, center.z + 2.8f}, 0);
    }
    return piece;
}

/// Trees in flower beds, with benches that face the square, for one half of its south side turned.
MapPiece Arbour(int treeKind)
{
    MapPiece piece{"arbour"};
    // The kind is the seed, so each kind has one arbour, whose copies all look the same.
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

// Works on whichever side the caller's origin faces, so that origin must be open. Both copies use
// one shared piece per kind.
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
        // Must have a name: an unnamed origin would end at once and leave the side unturned.
        const auto side = site.At({}, yaw);
        // On the unturned side the two inner lamps move from 12 m to 8.4 m off the middle; the
        // outer ones stay at 36 m.
        for (const float x : LampPosts)
            site.Place(GlobeLamp, {yaw == 0 && std::abs(x) < 20 ? x * 0.7f : x, 0, -SquareOpenDistance - 0.6f});
        // This yaw is added to that of the side, so the oak on the side at 90 degrees is turned by
        // 180.
        site.Place(Tree, static_cast<int>(TreeKind::Oak), {-Margin, 0, -Margin}, yaw, 1.1f);
    }
    {
        // The braces end this origin before the next one opens. Without them the turns would add
        // up, and north would be at 270 instead of 180.
        const auto west = site.At({}, 90);
        PlaceArbours(site, TreeKind::Lime);
        site.Place(Fountain, {0, 0, -Margin});
        int stall = 0;
        // Each stall takes the next variant, so the six are separate pieces.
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
