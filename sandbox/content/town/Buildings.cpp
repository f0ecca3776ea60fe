/*
 * Models villas, towers and warehouses, with the variant number choosing colours, sizes and signs.
 * Each builder gathers the bulk of the building in a shell, hands that to the piece as a solid,
 * and then dresses the walls with flat detail through ForEachWall. That helper opens a Facade on
 * one wall after another and lets a callback draw in the wall's own coordinates. Variants index
 * arrays by remainder, so they must not be negative.
 */
#include "sandbox/content/town/Buildings.h"

#include "sandbox/content/town/Facade.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Shapes.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Shapes::Spread;

/// Hands over the four walls of a centred box, front first, each with its width.
void ForEachWall(MeshBuilder& mesh, Vec2 size, Detail detail, int seed, const auto& dress)
{
    for (int side = 0; side < 4; ++side) {
        // Even sides are as wide as size.x and stand half of size.y from the centre; odd sides
        // swap the two. A 12 by 9 box has its front 4.5 out and 12 wide, and its next wall 6 out
        // and 9 wide.
        const float yaw = 90.0f * static_cast<float>(side);
        // Four seeds belong to each building seed, so walls do not share one: seed 3 uses 12 to
        // 15, seed 4 uses 16 to 19. The wall's placement ends with the loop round, before the next
        // one opens.
        Facade wall(mesh, Shapes::Around(yaw, -size[1 - side % 2] / 2), yaw, detail, seed * 4 + side);
        dress(wall, size[side % 2], side == 0);
    }
}

void AddGarden(MapPiece& piece, Dice& dice)
{
    constexpr float Edge = VillaPlot / 2;
    MeshBuilder hedges;
    hedges.Paint(Shade(Leaf, 0.85f));
    for (const float side : {-1.0f, 1.0f}) {
        // With Edge at 15.3 a hedge is centred 8 from the middle and 13.4 wide, so it runs from
        // 1.3 to 14.7. That leaves the gap for the path between the two posts.
        hedges.Taper({side * (Edge + 0.7f) / 2, 0, 0.6f - Edge}, {Edge - 1.9f, 1.1f}, {Edge - 2.1f, 0.8f}, 1.1f);
        // The leaf colour is set again after the white post, because the next round starts with a
        // hedge.
        hedges.Paint(White).Box({side * 1.4f, 0.7f, 0.6f - Edge}, {0.4f, 1.4f, 0.4f}).Paint(Shade(Leaf, 0.85f));
    }
    piece.AddSolid(hedges);

    Shapes::Paving(piece.Mesh, {-0.9f, -Edge}, {0.9f, -4}, 0.03f, 1.8f, Stone);
    for (const float x : {-4.6f, -2.8f, 2.8f, 4.6f})
        Shapes::Foliage(piece.Mesh, {x, 0.4f, -5.8f}, {0.9f, 0.7f, 0.7f}, dice.Pick(std::array{Leaf, Pink, Pine}),
                        dice);
}

void DressTower(MeshBuilder& mesh, Vec2 size, int floors, int variant, Color accent)
{
    constexpr float FloorHeight = 3.3f;
    const bool hasBalconies = variant % 2 == 0;
    ForEachWall(mesh, size, Detail::Far, variant, [&](Facade& wall, float width, bool) {
        // The division is cut to a whole number: a 22 wide wall gets 7 bays across the 20 between
        // its margins, about 2.86 apart, which leaves room for the wider panes of 2.55.
        const int bays = static_cast<int>(width / 3);
        for (int floor = 0; floor < floors; ++floor) {
            const float level = FloorHeight * static_cast<float>(floor);
            for (const float x : Spread(1 - width / 2, width / 2 - 1, bays))
                wall.Pane({x, level + 0.9f}, {hasBalconies ? 1.9f : 2.55f, 1.9f}, 1, wall.AnyTone());
            if (hasBalconies)
                wall.Ledge({0, level + 0.2f}, {width * 0.46f, 1.0f}, 1.1f, accent);
            else
                wall.Plate({0, level + 0.3f}, {width - 2.3f, 0.6f}, 1, accent);
        }
    });
}

} // namespace

MapPiece Villa(int variant)
{
    // Seeding by variant makes a villa come out the same each time. The draws are taken in order,
    // so a new one placed between them changes the later choices and the garden.
    Dice dice(variant + 200);
    const Color plaster = std::array{White, Butter, Sky, Rose, Cream, Mint}[variant % 6];
    const Color tiles = dice.Pick(std::array{Terracotta, Brick, Slate});
    const Color woodwork = dice.Pick(std::array{Green, Blue, Red, Teal});
    const Vec2 size(dice.Range(11, 14), 9);
    // Variants 2, 5, 8 and so on have a single storey, with the top of the wall at 3.4 instead of
    // 6.4.
    const int floors = variant % 3 == 2 ? 1 : 2;
    const Vec3 top(0, 0.4f + 3.0f * static_cast<float>(floors), 0);

    MapPiece piece{.Name = "villa", .Kind = PieceKind::Building, .NearDistance = 80};
    MeshBuilder shell;
    Shapes::Walls(shell, {-size.x / 2, 0, -size.y / 2}, {size.x / 2, top.y, size.y / 2}, plaster);
    if (variant % 2 == 0)
        Shapes::GableRoof(shell, top, size, 3.4f, tiles, plaster);
    else
        Shapes::HipRoof(shell, top, size, 3.0f, tiles);
    shell.Paint(Brick).Box(top + Vec3(2.5f, 2.4f, 1), {0.9f, 3.6f, 0.9f});
    // The porch roof starts at 3.05 and its posts reach 3.1, so their tops are sunk slightly into
    // it.
    shell.Paint(tiles).Taper({0, 3.05f, -5.3f}, {3.4f, 2}, {0, 2}, 0.9f);
    for (const float x : {-1.3f, 1.3f})
        shell.Paint(White).Box({x, 1.55f, -6}, {0.2f, 3.1f, 0.2f});
    piece.AddSolid(shell);

    const auto dress = [&](Facade& wall, float width, bool isFront) {
        wall.Plate({0, 0}, {width, 0.5f}, 1, Stone);
        for (int floor = 0; floor < floors; ++floor) {
            for (const float x : Spread(-width / 2, width / 2, width > 10 ? 3 : 2)) {
                // A front is at least 11 wide and so has three positions; the middle one is at
                // zero and becomes the door on the ground floor.
                if (isFront && floor == 0 && std::abs(x) < 1)
                    wall.Door({0, 0}, woodwork, {1.1f, 2.1f});
                else
                    wall.Window({x, 1.2f + 3.0f * static_cast<float>(floor)}, {{1.2f, 1.4f}, woodwork, false, isFront});
            }
        }
    };
    // Both meshes take the same seed and the same callback, so the same windows are lit in either.
    ForEachWall(piece.Mesh, size, Detail::Near, variant, dress);
    ForEachWall(piece.FarMesh, size, Detail::Far, variant, dress);
    AddGarden(piece, dice);
    return piece;
}

MapPiece Tower(int variant)
{
    constexpr float PodiumHeight = 5.0f;
    constexpr Vec2 PodiumSize = Plots::Tower.Size;
    const Vec2 size(variant % 3 == 0 ? 26 : 22, 22);
    // Steps of 5 modulo 9 spread the heights over 5 to 13 floors: variants 0 to 4 have 5, 10, 6,
    // 11 and 7. Nine variants in a row all differ.
    const int floors = 5 + variant * 5 % 9;
    const Color cladding = std::array{White, Silver, Cream, Stone, Apricot, White}[variant % 6];
    const Color accent = std::array{Teal, Navy, Terracotta, Slate, White, Blue}[variant % 6];
    const Shop shop{std::array{"MARKET", "BANK", "CINEMA", "SPORTS", "RADIO", "DINER"}[variant % 6], Charcoal, false};
    const float top = PodiumHeight + 3.3f * static_cast<float>(floors) + 0.6f;

    MapPiece piece{"tower", PieceKind::Building};
    MeshBuilder shell;
    Shapes::Walls(shell, {-PodiumSize.x / 2, 0, -PodiumSize.y / 2}, {PodiumSize.x / 2, 4.4f, PodiumSize.y / 2}, Stone);
    // This cornice fills the 0.6 between the podium walls and the foot of the tower, and stands
    // out 0.8 on every side.
    shell.Paint(cladding).Taper({0, 4.4f, 0}, PodiumSize + 1.6f, PodiumSize + 1.6f, PodiumHeight - 4.4f);
    Shapes::Walls(shell, {-size.x / 2, PodiumHeight, -size.y / 2}, {size.x / 2, top, size.y / 2}, cladding);
    shell.Paint(accent).Taper({0, top, 0}, size + 0.8f, size + 0.8f, 0.5f);
    shell.Paint(Concrete).Taper({0, top + 0.5f, 0}, size, size, 0.15f);
    shell.Paint(cladding).Box({-3, top + 2, 2}, {8, 3.4f, 7}).Paint(Steel).Box({5, top + 1.2f, -3}, {3, 1.4f, 4});
    piece.AddSolid(shell);
    piece.Mesh.Paint(Red).Cone({-3, top, 2}, {-3, top + 11, 2}, 0.2f, 0.04f, 4);

    ForEachWall(piece.Mesh, PodiumSize, Detail::Near, variant,
                [&](Facade& wall, float width, bool) { wall.ShopFront(width - 6, shop); });
    {
        // DressTower counts its floors from zero, so the mesh is raised to the podium's roof for
        // the length of this block.
        const auto raised = piece.Mesh.At({0, PodiumHeight, 0});
        DressTower(piece.Mesh, size, floors, variant, accent);
    }
    return piece;
}

MapPiece Warehouse(int variant)
{
    constexpr Vec2 Size = Plots::Warehouse.Size;
    constexpr float Height = 8.0f;
    const Color wallColor = std::array{Brick, Concrete, Shade(Sky, 0.85f)}[variant % 3];
    const Color doorColor = std::array{Green, Orange, Navy}[variant % 3];

    MapPiece piece{"warehouse", PieceKind::Building};
    MeshBuilder shell;
    Shapes::Walls(shell, {-Size.x / 2, 0, -Size.y / 2}, {Size.x / 2, Height, Size.y / 2}, wallColor);
    for (const float x : Spread(-Size.x / 2, Size.x / 2, 3)) {
        // A quarter turn makes the ridge run from front to back, which is why the roof takes the
        // depth of the building as its first measure. The placement ends with the round, so the
        // next shed starts unturned.
        const auto turned = shell.At({x, Height, 0}, Vec3(0, 90, 0));
        Shapes::GableRoof(shell, {}, {Size.y, Size.x / 3}, 3.2f, Steel, wallColor);
    }
    piece.AddSolid(shell);

    ForEachWall(piece.Mesh, Size, Detail::Near, variant, [&](Facade& wall, float width, bool isFront) {
        wall.Plate({0, 0}, {width, 1}, 1, Shade(wallColor, 0.7f));
        for (const float x : Spread(-width / 2, width / 2, isFront ? 3 : 5)) {
            if (!isFront) {
                wall.Window({x, 3.4f}, {.Size = {2.2f, 3}, .Arched = true});
                continue;
            }
            wall.Plate({x, 0}, {6.6f, 5.1f}, 2, White);
            // The six boards start at 0, 0.8, 1.6 and so on up to 4. At 0.74 high they leave gaps
            // of 0.06 through which the white frame shows.
            for (const float y : Spread(-0.4f, 4.4f, 6))
                wall.Plate({x, y}, {6, 0.74f}, 4, doorColor);
            // Its foot is above the 8 high wall, so this window sits in the gable of the roof.
            wall.Window({x, 8.2f}, {.Size = {1.6f, 1.4f}, .Arched = true});
        }
        if (isFront)
            wall.Sign({0, 6.5f}, std::array{"BOATYARD", "FREIGHT", "CANNERY"}[variant % 3], 1.3f, 2, White);
    });
    return piece;
}

} // namespace Quarro::Sandbox
