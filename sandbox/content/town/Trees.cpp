/*
 * Builds trees of seven kinds from lathed trunks, clumps of foliage and flat fronds, and adds them
 * to the near, far and solid shapes of a piece. Both visible shapes start from equal dice, so a
 * tree keeps its turn and size when the detail changes. Only the trunk is solid.
 */
#include "sandbox/content/town/Trees.h"

#include "sandbox/content/town/Shapes.h"

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Shapes::Around;

constexpr float RootDepth = 0.8f;
constexpr auto Open = MeshBuilder::Ends::Open;

void AddTrunk(MeshBuilder& mesh, float radius, float height)
{
    // Tapers from 1.3 times the radius below the ground to 0.75 at the top. The ends can stay
    // open, as the soil and the crown hide them.
    mesh.Paint(DarkWood).Lathe({}, {{radius * 1.3f, -RootDepth}, {radius * 0.75f, height}}, 5, Open);
}

void AddBroadleaf(MeshBuilder& mesh, float crown, Color color, int boughs, Detail detail, Dice& dice)
{
    const float middle = 2.6f + crown;
    AddTrunk(mesh, crown * 0.1f, middle);
    // A single clump, slightly wider than the main one near by, stands in for the boughs.
    if (detail == Detail::Far)
        return Shapes::Foliage(mesh, {0, middle + crown * 0.1f, 0}, Vec3(1.18f, 1.1f, 1.18f) * crown, color, dice);

    Shapes::Foliage(mesh, {0, middle + crown * 0.2f, 0}, Vec3(crown), color, dice);
    for (const float yaw : Shapes::Spread(0, 360, boughs)) {
        const Vec3 center = Around(yaw, crown * 0.72f, middle - crown * dice.Range(0.1f, 0.4f));
        Shapes::Foliage(mesh, center, Vec3(crown * 0.66f), Shade(color, dice.Range(0.9f, 1.06f)), dice);
    }
}

void AddFir(MeshBuilder& mesh)
{
    AddTrunk(mesh, 0.28f, 2.2f);
    // Each tier is 4.6 m tall but the next starts 2.4 m higher, so they overlap and hide the
    // trunk. The radii are 2.9, 2.2 and 1.5 m.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const float radius = 2.9f - 0.7f * tier;
        mesh.Paint(Shade(Pine, 0.92f + 0.09f * tier));
        mesh.Lathe({0, 2 + 2.4f * tier, 0}, {{0, 0.3f}, {radius, 0}, {0, 4.6f}}, 7, Open);
    }
}

void AddPalm(MeshBuilder& mesh, Dice& dice)
{
    const Vec3 top(0.7f, 7.5f, 0);
    mesh.Paint(Shade(Wood, 0.85f)).Cone({0, -RootDepth, 0}, {0.15f, 3.6f, 0}, 0.3f, 0.21f, 5);
    // Starts 5 cm below the end of the lower part, so the bend shows no gap.
    mesh.Cone({0.15f, 3.55f, 0}, top, 0.21f, 0.16f, 5);

    const auto placed = mesh.At(top);
    Shapes::Radially(mesh, 9, [&] {
        // One roll shapes the whole frond: 0.2 lets the tip hang 1.58 m below the top, 1.3 holds
        // it 0.18 m above.
        const float lift = dice.Range(0.2f, 1.3f);
        const Vec3 arch(0, lift, 1.7f);
        const Vec3 tip(0, lift * 1.6f - 1.9f, 3.6f);
        mesh.Paint(Shade(Leaf, dice.Range(0.85f, 1.1f)));
        for (const float side : {-0.6f, 0.6f}) {
            const Vec3 edge = arch + Vec3(side, -0.35f, 0);
            // Fronds have no thickness, so each half is laid facing up and down.
            for (const Ring& half : {Ring{{}, edge, arch}, Ring{arch, edge, tip}})
                mesh.Face(half, Axis::Up).Face(half, Axis::Down);
        }
    });
}

void AddTree(MeshBuilder& mesh, Vec3 foot, TreeKind kind, Detail detail, Dice dice)
{
    // Turn and size must be rolled before anything that depends on the detail, or the near and far
    // trees would differ.
    const float yaw = dice.Range(0, 360);
    const auto placed = mesh.At(foot, Vec3(0, yaw, 0), Vec3(dice.Range(0.92f, 1.08f)));
    switch (kind) {
    case TreeKind::Lime:
        return AddBroadleaf(mesh, 1.8f, Blend(Leaf, Yellow, 0.12f), 2, detail, dice);
    case TreeKind::Oak:
        return AddBroadleaf(mesh, 3.2f, Leaf, 3, detail, dice);
    case TreeKind::Blossom:
        return AddBroadleaf(mesh, 2.1f, Pink, 3, detail, dice);
    case TreeKind::Maple:
        return AddBroadleaf(mesh, 2.6f, Orange, 2, detail, dice);
    case TreeKind::Cypress:
        AddTrunk(mesh, 0.2f, 1.6f);
        return Shapes::Foliage(mesh, {0, 4.4f, 0}, {1.05f, 4.4f, 1.05f}, Pine, dice);
    case TreeKind::Fir:
        return AddFir(mesh);
    case TreeKind::Palm:
        return AddPalm(mesh, dice);
    }
}

} // namespace

void PlantTree(MapPiece& piece, Vec3 foot, TreeKind kind, Dice& dice)
{
    // Takes just one roll from the caller, whatever the kind, so trees planted later do not depend
    // on how many rolls this one uses.
    const Dice shape(dice.Below(1000));
    AddTree(piece.Mesh, foot, kind, Detail::Near, shape);
    AddTree(piece.FarMesh, foot, kind, Detail::Far, shape);
    // The same for every kind and not scaled with the tree.
    piece.Solid.Lathe(foot, {{0.3f, -RootDepth}, {0.25f, 4}}, 5);
}

MapPiece Tree(int kind)
{
    MapPiece piece{.Name = "tree", .Kind = PieceKind::Building, .NearDistance = 90};
    Dice dice(kind);
    PlantTree(piece, {}, static_cast<TreeKind>(kind), dice);
    return piece;
}

} // namespace Quarro::Sandbox
