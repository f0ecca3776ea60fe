/*
 * Builds the weapons for striking around the fist at the origin, with handles and blades along y.
 * Each function draws its parts with one mesh builder and states by hand how far above the fist
 * the weapon can hurt, so a change of length needs a change of reach too.
 */
#include "sandbox/content/weapons/Shapes.h"

namespace Quarro::Sandbox::Weapons {

namespace {

/// A flat blade standing on `base`, edge forward, whose point sweeps back by `curve`.
void AddBlade(MeshBuilder& mesh, float base, float length, float width, float curve)
{
    constexpr float HalfThickness = 0.005f;
    // A triangle with two corners at the back and one at the cutting edge. The sweep grows with
    // the square of `share`, so it gathers near the point: a curve of 0.055 gives 0.0088 at 0.4
    // and all of it at 1.
    const auto section = [&](float share, float scale) {
        const float y = base + length * share;
        const float back = -width / 2.0f - curve * share * share;
        return Ring{
            {-HalfThickness * scale, y, back}, {0.0f, y, back + width * scale}, {HalfThickness * scale, y, back}};
    };
    mesh.Paint(Palette::Silver).Loft({section(0, 1), section(0.4f, 1), section(0.8f, 0.9f), section(1, 0.1f)});
}

} // namespace

Shape Knuckles()
{
    MeshBuilder mesh;
    mesh.Paint(Palette::Yellow).BevelBox({0.012f, 0.0f, 0.036f}, {0.04f, 0.105f, 0.02f}, 0.005f);
    for (const float y : {-0.036f, -0.012f, 0.012f, 0.036f})
        mesh.Cone({0.012f, y, 0.044f}, {0.012f, y, 0.062f}, 0.012f, 0.005f, 6);
    // Reach counts along y, so it follows the bar, whose top is at 0.0525, and not the spikes,
    // which point along z.
    return {.Mesh = mesh, .Reach = 0.06f};
}

Shape Nightstick()
{
    MeshBuilder mesh;
    mesh.Paint(Palette::Black).Cylinder({0, -0.08f, 0}, {0, 0.52f, 0}, 0.019f);
    mesh.Paint(Palette::Charcoal).Cylinder({0, -0.09f, 0}, {0, 0.07f, 0}, 0.023f);
    mesh.Cylinder({0, 0.1f, 0}, {0, 0.1f, 0.12f}, 0.017f).Sphere({0, 0.1f, 0.125f}, Vec3(0.023f));
    return {.Mesh = mesh, .Reach = 0.52f};
}

Shape Knife()
{
    MeshBuilder mesh;
    mesh.Paint(Palette::DarkWood).BevelBox({}, {0.026f, 0.12f, 0.036f}, 0.007f);
    mesh.Paint(Palette::Steel).Box({0, 0.064f, 0}, {0.03f, 0.01f, 0.07f});
    // The point is at 0.068 + 0.21 = 0.278, a little short of the reach.
    AddBlade(mesh, 0.068f, 0.21f, 0.042f, 0.0f);
    return {.Mesh = mesh, .Reach = 0.3f};
}

Shape Bat()
{
    MeshBuilder mesh;
    mesh.Smooth(true).Paint(Palette::Wood);
    // Points are (radius, height). The grip ends at 0.08, where the wood begins, and is 0.002
    // thicker there.
    mesh.Lathe({}, {{0.017f, 0.08f}, {0.02f, 0.22f}, {0.036f, 0.48f}, {0.038f, 0.68f}, {0.024f, 0.71f}});
    mesh.Paint(Palette::Navy).Lathe({}, {{0.029f, -0.18f}, {0.029f, -0.165f}, {0.019f, -0.15f}, {0.019f, 0.08f}});
    return {.Mesh = mesh, .Reach = 0.71f};
}

Shape Katana()
{
    MeshBuilder mesh;
    mesh.Paint(Palette::Black).BevelBox({0, -0.055f, 0}, {0.027f, 0.24f, 0.036f}, 0.007f);
    // The bands are 0.003 wider and deeper than the handle, so they stand out from it by 0.0015 on
    // each side.
    for (const float y : {-0.15f, -0.1f, -0.05f, 0.0f, 0.045f})
        mesh.Paint(Palette::Red).Box({0, y, 0}, {0.03f, 0.014f, 0.039f});
    mesh.Paint(Palette::Yellow).Cylinder({0, 0.065f, 0}, {0, 0.075f, 0}, 0.045f);
    // Rises from the top of the guard to 0.075 + 0.74 = 0.815, just past the reach.
    AddBlade(mesh, 0.075f, 0.74f, 0.038f, 0.055f);
    return {.Mesh = mesh, .Reach = 0.81f};
}

} // namespace Quarro::Sandbox::Weapons
