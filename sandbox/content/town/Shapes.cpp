/*
 * Provides the geometry that the town's models share, from simple spacing helpers up to roofs,
 * stairs and foliage. Spread and Around supply positions, and Radially repeats a drawing by
 * turning the mesh beneath it, so larger shapes need to describe only one side. The shapes append
 * to the caller's mesh in its current placement and many change its colour, which a caller must
 * set again afterwards. Walls and Foliage shade by height and therefore build in a mesh of their
 * own first.
 */
#include "sandbox/content/town/Shapes.h"

#include "sandbox/content/town/Layout.h"

#include <algorithm>

namespace Quarro::Sandbox::Shapes {

namespace {

constexpr float RoofOverhang = 0.45f;
constexpr float RoofThickness = 0.22f;

// Rounds to the nearest whole number of parts but never below one, so callers can divide by the
// result. A length of 10 in parts of 0.7 gives 14, and one of 0.2 still gives 1.
int PartsOf(float length, float part)
{
    return std::max(1, Math::RoundToInt(length / part));
}

/// Courses of tiles on the slope that looks towards -z: bands of two shades, from the eaves up to the ridge.
void TiledSlope(MeshBuilder& mesh, Vec3 eaves, Vec3 ridge, float halfWidth, Color color)
{
    const int courses = PartsOf(glm::distance(eaves, ridge), 1.1f);
    const Vec3 side(halfWidth, 0, 0);
    const Vec3 step = (ridge - eaves) / static_cast<float>(courses);
    for (int course = 0; course < courses; ++course) {
        const Vec3 low = eaves + step * static_cast<float>(course);
        mesh.Paint(Shade(color, course % 2 == 0 ? 1.0f : 0.94f));
        mesh.Face({low - side, low + step - side, low + step + side, low + side}, Axis::Up);
    }

    // Closes the slab below the tiles: the front edge at the eaves, the underside, and then both
    // ends, where the offset to each side also serves as the direction the face looks.
    const Vec3 down(0, -RoofThickness, 0);
    mesh.Paint(Shade(color, 0.72f));
    mesh.Face({eaves - side, eaves + side, eaves + side + down, eaves - side + down}, Axis::Back);
    mesh.Face({eaves - side + down, ridge - side + down, ridge + side + down, eaves + side + down}, Axis::Down);
    for (const Vec3& edge : {side, -side})
        mesh.Face({eaves + edge, ridge + edge, ridge + edge + down, eaves + edge + down}, edge);
}

} // namespace

// The ends themselves are not returned: 0 to 360 in 4 parts gives 45, 135, 225 and 315. A count of
// zero gives an empty list.
std::vector<float> Spread(float from, float to, int count)
{
    std::vector<float> middles;
    for (int part = 0; part < count; ++part)
        middles.push_back(Math::Lerp(from, to, (static_cast<float>(part) + 0.5f) / static_cast<float>(count)));
    return middles;
}

// Yaw 0 points along +z and yaw 90 along +x, which matches the turns that Radially applies.
Vec3 Around(float yaw, float radius, float height)
{
    return {std::sin(glm::radians(yaw)) * radius, height, std::cos(glm::radians(yaw)) * radius};
}

void Radially(MeshBuilder& mesh, int count, const std::function<void()>& draw)
{
    for (int turn = 0; turn < count; ++turn) {
        // Lives for one pass only, so each turn starts from the caller's placement and the angles
        // do not add up. A count of 4 draws at 0, 90, 180 and 270 degrees.
        const auto turned = mesh.At({}, Vec3(0, 360.0f * static_cast<float>(turn) / static_cast<float>(count), 0));
        draw();
    }
}

void Walls(MeshBuilder& mesh, Vec3 min, Vec3 max, Color color)
{
    // Edit runs over the vertices of its builder, so a separate one keeps the tint off whatever
    // the caller's mesh already holds.
    MeshBuilder walls;
    walls.BoxBetween(min, max).Edit([&](MeshVertex& vertex) {
        vertex.Tint = Shade(color, Math::Lerp(0.88f, 1.0f, Math::InverseLerp(min.y, max.y, vertex.Position.y)));
    });
    mesh.Append(walls);
}

void GableRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float rise, Color roof, Color wall)
{
    const Vec2 half = size / 2.0f;
    const auto placed = mesh.At(base);
    Radially(mesh, 2, [&] {
        mesh.Paint(wall).Face({{half.x, 0, -half.y}, {half.x, rise, 0}, {half.x, 0, half.y}}, Axis::Right);
        // Carries the slope on past the wall by the overhang, so the eaves drop below the ridge
        // line's height at the wall. With a depth of 8 and a rise of 3 they lie at 0.22 - 0.45 * 3
        // / 4 = -0.12, and the slab's underside passes exactly over the wall's top.
        const Vec3 eaves(0, RoofThickness - RoofOverhang * rise / half.y, -half.y - RoofOverhang);
        TiledSlope(mesh, eaves, {0, rise + RoofThickness, 0}, half.x + 0.15f, roof);
    });
}

void HipRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float rise, Color roof)
{
    const Vec2 eaves = size + 2 * RoofOverhang;
    const Vec2 ridge = eaves - std::min(eaves.x, eaves.y);
    mesh.Paint(Palette::White).Taper(base, eaves, eaves, RoofThickness);
    mesh.Paint(roof).Taper(base + Vec3(0, RoofThickness, 0), eaves, ridge, rise);
}

// The outline runs from the right foot to the left one, then over the arc back to the right. The
// height includes the round head, so it should be at least half the width: 2 wide and 3 high gives
// straight sides up to 2.
Ring Arch(Vec3 foot, float width, float height)
{
    constexpr int Segments = 6;
    const float radius = width / 2;
    Ring outline{foot + Vec3(radius, 0, 0), foot - Vec3(radius, 0, 0)};
    for (int segment = 0; segment <= Segments; ++segment) {
        const float angle = Math::Pi * static_cast<float>(segment) / Segments;
        outline.push_back(foot + Vec3(-std::cos(angle) * radius, height - radius + std::sin(angle) * radius, 0));
    }
    return outline;
}

void Stairs(MeshBuilder& mesh, Vec3 foot, float width, int steps)
{
    const Vec3 side(width / 2, 0, 0);
    const Vec3 rise(0, Layout::StepRise, 0);
    const Vec3 run(0, 0, Layout::StepRun);
    Vec3 at = foot;
    for (int step = 0; step < steps; ++step) {
        const Vec3 nose = at + rise;
        // Keeps the height of the first step's foot, so each side face reaches down to the ground
        // and the flanks of the flight are closed.
        const Vec3 below(at.x, foot.y, at.z);
        mesh.Paint(Shade(Palette::Stone, 0.85f)).Face({at - side, nose - side, nose + side, at + side}, Axis::Back);
        mesh.Paint(Palette::Stone).Face({nose - side, nose + run - side, nose + run + side, nose + side}, Axis::Up);
        for (const Vec3& edge : {side, -side})
            mesh.Face({below + edge, nose + edge, nose + run + edge, below + run + edge}, edge);
        at = nose + run;
    }
}

void Balustrade(MeshBuilder& mesh, Vec3 from, Vec3 to)
{
    const float length = glm::distance(from, to);
    mesh.Paint(Palette::Cream).Beam(from + Vec3(0, 0.92f, 0), to + Vec3(0, 0.92f, 0), {0.36f, 0.16f});
    mesh.Beam(from + Vec3(0, 0.1f, 0), to + Vec3(0, 0.1f, 0), {0.36f, 0.2f});
    for (const float share : Spread(0, 1, PartsOf(length, 0.7f)))
        mesh.Lathe(Math::Lerp(from, to, share), {{0.16f, 0.1f}, {0.09f, 0.9f}}, 4, MeshBuilder::Ends::Open);

    // Posts stand at both ends of every bay, one more than there are bays: a length of 20 gives 3
    // bays and 4 posts. They start 0.1 below the line.
    const int bays = PartsOf(length, 7.0f);
    for (int post = 0; post <= bays; ++post) {
        const Vec3 foot = Math::Lerp(from, to, static_cast<float>(post) / static_cast<float>(bays));
        mesh.Paint(Palette::Stone).Lathe(foot, {{0.38f, -0.1f}, {0.38f, 1.12f}, {0, 1.3f}}, 4, MeshBuilder::Ends::Open);
    }
}

void Paving(MeshBuilder& mesh, Vec2 min, Vec2 max, float height, float slab, Color color)
{
    Dice dice(static_cast<std::uint64_t>(std::abs(min.x * 31 + max.y * 17)));
    const Vec2i count(PartsOf(max.x - min.x, slab), PartsOf(max.y - min.y, slab));
    // Neighbouring slabs compute their shared corner from the same indices, so they meet without
    // gaps and the last one ends at max. A width of 10 with slabs of 3 becomes 3 slabs of 3.33.
    const auto corner = [&](int x, int z) { return min + (max - min) * Vec2(x, z) / Vec2(count); };
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            mesh.Paint(Shade(color, dice.Range(0.975f, 1.015f) - ((x + z) % 2 == 0 ? 0.0f : 0.025f)));
            mesh.Floor(corner(x, z), corner(x + 1, z + 1), height);
        }
    }
}

void Circle(MeshBuilder& mesh, float inner, float outer, float height, int segments, Color even, Color odd)
{
    const float step = 360.0f / static_cast<float>(segments);
    for (int segment = 0; segment < segments; ++segment) {
        const float from = step * static_cast<float>(segment);
        const float to = step * static_cast<float>(segment + 1);
        mesh.Paint(segment % 2 == 0 ? even : odd);
        // With an inner radius of 0 the first and last corners coincide at the centre, and the
        // slab becomes a wedge. That is how ponds and basins get a full disc.
        mesh.Face({Around(from, inner, height), Around(from, outer, height), Around(to, outer, height),
                   Around(to, inner, height)});
    }
}

void Foliage(MeshBuilder& mesh, Vec3 center, Vec3 radii, Color color, Dice& dice)
{
    constexpr int Sides = 6;
    std::vector<Ring> rings;
    float twist = dice.Range(0, 360);
    // Each level gives a share of the radii: how far the ring reaches and how high it lies, from
    // bottom to top as the loft needs them. The jitter is applied before scaling, so it grows with
    // the ball.
    for (const Vec2& level : {Vec2(0.5f, -0.8f), Vec2(1.0f, -0.2f), Vec2(0.88f, 0.45f), Vec2(0.35f, 0.95f)}) {
        Ring& ring = rings.emplace_back();
        for (const float yaw : Spread(twist, twist + 360, Sides)) {
            const float reach = level.x * dice.Range(0.88f, 1.12f);
            ring.push_back(center + Around(yaw, reach, level.y + dice.Range(-0.1f, 0.1f)) * radii);
        }
        // Turns each ring against the one below, so that the corners do not line up in columns.
        twist += 20;
    }

    MeshBuilder ball;
    ball.Loft(rings).Edit([&](MeshVertex& vertex) {
        const float height = Math::InverseLerp(-radii.y, radii.y, vertex.Position.y - center.y);
        vertex.Tint = Blend(Shade(color, 0.8f), Blend(color, Palette::Butter, 0.18f), height);
    });
    mesh.Append(ball);
}

} // namespace Quarro::Sandbox::Shapes
