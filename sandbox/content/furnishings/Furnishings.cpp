/*
 * Builds small models in code and hands them to a ContentSet: the objects go in with an id and a
 * definition, the checkpoint's marker as a bare asset. Each helper shapes a MeshBuilder, wraps it
 * in a Model and, for the two gate parts, adds a second model that holds only colliders. Sizes are
 * in metres, and both gate parts take theirs from GateWidth and GateHeight, so that they keep
 * fitting each other.
 */
#include "sandbox/content/furnishings/Furnishings.h"

#include "engine/base/Bounds.h"
#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Model.h"

#include <cmath>

namespace Quarro::Sandbox {
namespace {

using namespace Furnishings;
using namespace Palette;

// Ties surfaces to their material: the name given to Use has to match the one given to
// AddMaterial.
constexpr std::string_view Glowing = "Glowing";

/// Shines a little in its own colour, so that it stands out by day and shows at night.
Model GlowingModel(std::string name, MeshBuilder mesh, Color glow)
{
    Model model(std::move(name), std::move(mesh));
    model.AddMaterial({.Name = std::string(Glowing), .Emission = Shade(glow, 0.6f)});
    return model;
}

/// Blows an outline in the xy plane up into a cushion, whose every corner the origin can see.
Model Token(std::string name, const Ring& outline, Color color)
{
    constexpr float HalfThickness = 0.11f;

    MeshBuilder mesh;
    mesh.Use(Glowing).Paint(color);
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        // Each edge forms one triangle with a point 0.11 before the origin and one with a point
        // 0.11 behind it, so the cushion thins to nothing at its outline. A ten-corner star takes
        // 20 triangles.
        for (const Vec3& side : {Axis::Forward, Axis::Back})
            mesh.Face({outline[corner], outline[(corner + 1) % outline.size()], side * HalfThickness}, side);
    }
    return GlowingModel(std::move(name), std::move(mesh), color);
}

/// From its right half, listed from the top down without the two points on the middle line.
Ring Symmetric(float top, const std::vector<Vec2>& rightHalf, float bottom)
{
    Ring outline{{0.0f, top, 0.0f}};
    for (const Vec2& point : rightHalf)
        outline.emplace_back(point, 0.0f);
    outline.emplace_back(0.0f, bottom, 0.0f);
    // Climbs back up the left side, so the outline goes round once. Five points on the right give
    // 1 + 5 + 1 + 5 = 12 corners.
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        outline.emplace_back(-point->x, point->y, 0.0f);
    return outline;
}

Ring StarOutline()
{
    constexpr int Corners = 10;
    Ring outline;
    for (int corner = 0; corner < Corners; ++corner) {
        const float angle = 2.0f * Math::Pi * static_cast<float>(corner) / Corners;
        // Even corners are tips and odd ones notches, so their number must be even. Corner 0
        // points straight up at (0, 0.4); corner 1, 36 degrees on, is at about (0.11, 0.15).
        outline.push_back(Vec3(std::sin(angle), std::cos(angle), 0.0f) * (corner % 2 == 0 ? 0.4f : 0.19f));
    }
    return outline;
}

void AddPickups(ContentSet& content)
{
    const Ring heart =
        Symmetric(0.17f, {{0.08f, 0.28f}, {0.2f, 0.31f}, {0.31f, 0.25f}, {0.35f, 0.12f}, {0.29f, -0.04f}}, -0.35f);
    const Ring shield = Symmetric(0.37f, {{0.14f, 0.3f}, {0.3f, 0.28f}, {0.29f, -0.02f}, {0.19f, -0.24f}}, -0.38f);
    content.AddObject({.Id = Heart}, Token("heart", heart, Red));
    content.AddObject({.Id = Shield}, Token("shield", shield, Blue));
    content.AddObject({.Id = Star}, Token("star", StarOutline(), Yellow));
}

void AddClothes(ContentSet& content)
{
    constexpr int Sides = 12;
    MeshBuilder hat;
    hat.Paint(Charcoal).Lathe({}, {{0.17f, 0.0f}, {0.17f, 0.012f}, {0.108f, 0.014f}, {0.116f, 0.2f}}, Sides);
    // The band's radius of 0.114 exceeds the crown's, about 0.110 at the band's upper edge, or the
    // band would vanish inside.
    hat.Paint(Red).Cylinder({0, 0.014f, 0}, {0, 0.055f, 0}, 0.114f, Sides);
    content.AddObject({.Id = TopHat}, Model("top_hat", std::move(hat)));

    MeshBuilder pack;
    pack.Paint(Orange).BevelBox({}, {0.3f, 0.4f, 0.18f}, 0.04f);
    pack.Paint(Shade(Orange, 0.8f)).BevelBox({0, -0.08f, -0.1f}, {0.22f, 0.17f, 0.07f}, 0.02f);
    pack.Paint(Green).Cylinder({-0.19f, 0.25f, 0}, {0.19f, 0.25f, 0}, 0.06f);
    content.AddObject({.Id = Backpack}, Model("backpack", std::move(pack)));
}

Model Solid(const std::vector<Bounds>& boxes)
{
    Model collision("collision");
    for (const Bounds& box : boxes)
        collision.AddComponent(Model::Root, Components::BoxCollider(box.Center(), box.Size()));
    return collision;
}

void AddGateFrame(ContentSet& content)
{
    const Vec3 postSize(0.5f, GateHeight + 0.3f, 0.5f);

    MeshBuilder mesh;
    std::vector<Bounds> posts;
    for (const float side : {-1.0f, 1.0f}) {
        // The centres lie at x = ±2.75 and the inner faces at ±2.5, which leaves exactly GateWidth
        // clear. In z the posts begin at 0.1 and the leaf's collider ends at 0.06, so the leaf can
        // slide past them.
        const Vec3 center(side * (GateWidth + postSize.x) / 2, postSize.y / 2, 0.35f);
        mesh.Paint(Brick).Box(center, postSize);
        mesh.Paint(Stone).Taper({center.x, postSize.y, center.z}, Vec2(0.62f), Vec2(0.2f), 0.22f);
        posts.push_back(Bounds::FromCenter(center, postSize));
    }
    // The rail runs from x = -2.5 to 7.5: below the closed leaf and one gate width further towards
    // +x. It has no collider.
    mesh.Paint(Steel).Box({GateWidth / 2, 0.015f, 0}, {GateWidth * 2, 0.03f, 0.08f});
    content.AddObject({.Id = GateFrame}, Model("gate_frame", std::move(mesh)), Solid(posts));
}

void AddGateLeaf(ContentSet& content)
{
    constexpr int Gaps = 16;

    MeshBuilder mesh;
    mesh.Paint(Navy);
    for (const float height : {0.16f, GateHeight * 0.72f, GateHeight - 0.04f})
        mesh.Box({0, height, 0}, {GateWidth, 0.08f, 0.08f});
    // It takes 17 bars to bound 16 gaps, from x = -2.5 to 2.5 in steps of 0.3125.
    for (int bar = 0; bar <= Gaps; ++bar)
        mesh.Box({GateWidth * (static_cast<float>(bar) / Gaps - 0.5f), GateHeight / 2, 0},
                 {0.05f, GateHeight - 0.1f, 0.05f});
    // A single box covers the leaf, so the gaps between the bars are solid too.
    content.AddObject({.Id = GateLeaf}, Model("gate_leaf", std::move(mesh)),
                      Solid({Bounds::FromCenter({0, GateHeight / 2, 0}, {GateWidth, GateHeight, 0.12f})}));
}

void AddBeacon(ContentSet& content)
{
    MeshBuilder mesh;
    mesh.Paint(Charcoal).Cylinder({}, {0, 0.05f, 0}, 0.1f);
    mesh.Use(Glowing).Paint(Orange).Lathe({0, 0.05f, 0}, {{0.085f, 0.0f}, {0.08f, 0.13f}, {0.04f, 0.18f}});
    content.AddObject({.Id = Beacon}, GlowingModel("beacon", std::move(mesh), Orange));
}

/// A ring of light, 1 m across and 1 m high, that fades upwards. The game scales it.
Model CheckpointMarker()
{
    constexpr std::string_view Veil = "Checkpoint";
    constexpr int Sides = 32;

    MeshBuilder mesh;
    mesh.Use(Veil)
        .Paint(Rgb(0xFF4A36))
        .Lathe({}, {{0.5f, 0.0f}, {0.5f, 0.25f}, {0.5f, 1.0f}}, Sides, MeshBuilder::Ends::Open);
    // Alpha is set per vertex, so the extra ring of vertices at 0.25 bends the fade: 0.6 at the
    // foot, about 0.34 there and 0 at the top. Without it, the fade would be a straight line.
    mesh.Edit([](MeshVertex& vertex) { vertex.Tint.A = 0.6f * Math::Square(1.0f - vertex.Position.y); });

    Model model("Checkpoint", std::move(mesh));
    model.AddMaterial({.Name = std::string(Veil),
                       .Alpha = AlphaMode::Blend,
                       .DoubleSided = true,
                       .Extras = {{"shader", "Quarro/Unlit"}}});
    model.AddComponent(Model::Root, {{"type", "MeshRenderer"}, {"castShadows", false}});
    return model;
}

} // namespace

void AddFurnishings(ContentSet& content)
{
    AddPickups(content);
    AddClothes(content);
    AddGateFrame(content);
    AddGateLeaf(content);
    AddBeacon(content);
    content.AddModel("Assets/Prefabs/Checkpoint/Checkpoint.prefab", CheckpointMarker());
}

} // namespace Quarro::Sandbox
