/*
 * Builds wheels, seats, lamps, plates and shaped strips from the primitives of MeshBuilder. The
 * two wheel functions return a mesh of their own, while the functions that are handed a mesh
 * append to it. Measures are given for the right side, with x to the right, y up and z forwards,
 * and the left side comes from negating x. Paint and material stay set on a mesh from one shape to
 * the next, so whoever draws after a lamp or a plate has to choose their own again.
 */
#include "sandbox/content/vehicles/Fittings.h"

namespace Quarro::Sandbox::Fittings {

namespace {

constexpr int WheelSides = 16;
constexpr auto Open = MeshBuilder::Ends::Open;
constexpr Color Rubber = Rgb(0x26282D);

/// A wheel is a polygon that stands on its flats, so its corners lie a little further out than its radius.
float CornerRadius(float radius)
{
    // With 16 sides the factor is 1 / cos(11.25°), about 1.02, so a radius of 0.33 puts the
    // corners at 0.3365 and the flats at 0.33, where the wheel meets the ground.
    return radius / std::cos(Math::Pi / WheelSides);
}

void AddSpokes(MeshBuilder& mesh, int count, float length, Vec2 section)
{
    for (int spoke = 0; spoke < count; ++spoke) {
        // The angle is counted from the first spoke, not from the one before: five spokes stand at
        // 0, 72, 144, 216 and 288 degrees. Each turn therefore has to end with its pass of the
        // loop.
        const auto turned = mesh.At({}, Vec3(360.0f * static_cast<float>(spoke) / static_cast<float>(count), 0, 0));
        // A box is placed by its centre, so half the length puts its inner end on the axle.
        mesh.Box({0, length / 2, 0}, {section.x, length, section.y});
    }
}

/// Turns a profile of (radius, x) points about the axle.
void Turn(MeshBuilder& mesh, const std::vector<Vec2>& profile, MeshBuilder::Ends ends)
{
    const auto onItsSide = mesh.At({}, Vec3(0, 0, 90));
    mesh.Lathe({}, profile, WheelSides, ends);
}

} // namespace

MeshBuilder Wheel(float radius, float width, Color rim)
{
    // The radii nest. For a radius of 0.33 and a width of 0.23 the tyre ends inwards at 0.218, the
    // spokes at 0.200 and the rim's ring at 0.183, so the ring covers the spokes' ends.
    const float tread = CornerRadius(radius);
    const float bead = radius * 0.66f;
    const float side = width / 2;
    MeshBuilder mesh;
    Turn(mesh.Paint(Rubber),
         {{bead, -side},
          {tread * 0.92f, -side},
          {tread, -side * 0.6f},
          {tread, side * 0.6f},
          {tread * 0.92f, side},
          {bead, side}},
         Open);
    // The tyre is an open tube, and this drum with closed ends fills its hole. It is narrower than
    // the tyre, which leaves the rim and spokes standing out in front of it.
    Turn(mesh.Paint(Palette::Charcoal), {{bead, -side * 0.7f}, {bead, side * 0.7f}}, MeshBuilder::Ends::Closed);
    mesh.Paint(rim).BothSides([&] {
        const auto ring = [&](float size) { return Ellipse({side, 0, 0}, {0, size, 0}, {0, 0, size}, WheelSides); };
        const Ring outer = ring(bead);
        const Ring inner = ring(bead * 0.84f);
        for (std::size_t at = 0; at < outer.size(); ++at) {
            // Wraps round to the first corner, so the last face closes the ring.
            const std::size_t next = (at + 1) % outer.size();
            mesh.Face({outer[at], outer[next], inner[next], inner[at]}, Axis::Right);
        }
    });
    AddSpokes(mesh, 5, bead * 0.92f, {width * 0.96f, radius * 0.2f});
    return mesh;
}

MeshBuilder SpokedWheel(float radius, float tyre, int spokes)
{
    const float tread = CornerRadius(radius);
    const float bead = tread - tyre;
    const float wall = tread - tyre / 2;
    MeshBuilder mesh;
    // The profile starts and ends on the same point, which closes the tyre by itself and leaves no
    // ends to cap. It is widest halfway between bead and tread.
    Turn(mesh.Paint(Rubber),
         {{bead, 0}, {wall, -tyre / 2}, {tread, -tyre / 5}, {tread, tyre / 5}, {wall, tyre / 2}, {bead, 0}}, Open);
    Turn(mesh.Paint(Palette::Silver),
         {{bead - 0.02f, 0}, {bead + 0.02f, -tyre / 3}, {bead + 0.02f, tyre / 3}, {bead - 0.02f, 0}}, Open);
    mesh.Cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, tyre * 0.6f, 6);
    // The spokes reach the middle of the silver rim, which spans 0.02 to either side of the bead.
    AddSpokes(mesh, spokes, bead, Vec2(tyre * 0.2f));
    return mesh;
}

void AddFourWheels(VehicleModel& vehicle, Vec3 frontHub, MeshId front, Vec3 rearHub, MeshId rear)
{
    // Only the hub is mirrored. Both sides share one mesh, which works because a wheel looks the
    // same from left and right.
    const Vec3 left(-1, 1, 1);
    vehicle.AddWheel("wheel_lf_dummy", vehicle.Frames(), frontHub * left, front, "LeftFrontWheel");
    vehicle.AddWheel("wheel_rf_dummy", vehicle.Frames(), frontHub, front, "RightFrontWheel");
    vehicle.AddWheel("wheel_lb_dummy", vehicle.Frames(), rearHub * left, rear, "LeftBackWheel");
    vehicle.AddWheel("wheel_rb_dummy", vehicle.Frames(), rearHub, rear, "RightBackWheel");
}

void AddSeat(MeshBuilder& mesh, Vec3 seat, float width, Color color)
{
    const auto placed = mesh.At(seat);
    // The cushion's top is at -0.29 + 0.09, which is 0.2 below the seat node. The backrest starts
    // at -0.3, inside the cushion, so no gap shows between them.
    Trim(mesh, color).Box({0, -0.29f, 0.1f}, {width, 0.18f, 0.55f});
    mesh.Taper({0, -0.3f, -0.2f}, {width, 0.16f}, {width * 0.8f, 0.1f}, 0.7f, {0, -0.14f});
}

void AddSteeringWheel(MeshBuilder& mesh, Vec3 seat)
{
    const auto placed = mesh.At(seat + Vec3(0, 0.2f, 0.42f), Vec3(20, 0, 0));
    const Ring rim = Ellipse({}, {0.18f, 0, 0}, {0, 0.18f, 0}, 8);
    Trim(mesh, Palette::Black).Box({}, {0.33f, 0.05f, 0.03f}).Box({0, 0, 0.15f}, {0.07f, 0.07f, 0.32f});
    for (std::size_t at = 0; at < rim.size(); ++at)
        mesh.Cylinder(rim[at], rim[(at + 1) % rim.size()], 0.022f, 3);
}

void AddPlate(MeshBuilder& mesh, Vec3 center, float facing)
{
    // Reversing one axis and not the other turns the panel to look the opposite way without
    // mirroring its picture.
    mesh.Use(VehicleMaterials::Plate).Paint(Palette::Pure).Panel(center, {-0.26f * facing, 0, 0}, {0, 0.058f, 0});
}

void AddHeadLamps(MeshBuilder& mesh, Vec3 center, Vec3 size)
{
    // Each side has a material of its own, so the pair is drawn as two boxes instead of through
    // BothSides as the brake lamps are.
    mesh.Paint(Rgb(0xFFF6DC)).Use(VehicleMaterials::RightHeadLight).Box(center, size);
    mesh.Use(VehicleMaterials::LeftHeadLight).Box(center * Vec3(-1, 1, 1), size);
}

void AddBrakeLamps(MeshBuilder& mesh, Vec3 center, Vec3 size)
{
    mesh.Paint(Rgb(0xB01E1E)).Use(VehicleMaterials::BrakeLights).BothSides([&] { mesh.Box(center, size); });
}

void AddFlashers(MeshBuilder& mesh, Vec3 center, Vec3 size)
{
    mesh.Paint(Palette::Orange).Use(VehicleMaterials::RightFlash).Box(center, size);
    mesh.Use(VehicleMaterials::LeftFlash).Box(center * Vec3(-1, 1, 1), size);
}

Ring Symmetric(const std::vector<Vec2>& rightHalf, float z)
{
    Ring ring;
    for (const Vec2& point : rightHalf)
        ring.emplace_back(point, z);
    // Going back down the mirrored half keeps the points in order round the outline: (0.5, 0),
    // (0.4, 1) is followed by (-0.4, 1), (-0.5, 0). A point with x = 0 comes out twice.
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        ring.emplace_back(-point->x, point->y, z);
    return ring;
}

void AddProfile(MeshBuilder& mesh, const std::vector<Vec2>& outline, float width, float x)
{
    Ring ring;
    for (const Vec2& point : outline)
        ring.emplace_back(x - width / 2, point.y, point.x);
    mesh.Extrude(ring, {width, 0, 0});
}

void AddMudguard(MeshBuilder& mesh, Vec3 hub, float radius, float width, float from, float to)
{
    constexpr int Segments = 5;
    std::vector<Ring> rings;
    // Five segments need six rings, hence the `<=`. From -50 to 100 degrees they stand 30 degrees
    // apart.
    for (int segment = 0; segment <= Segments; ++segment) {
        const Quat turn = Math::FromEuler(Math::Lerp(from, to, static_cast<float>(segment) / Segments), 0, 0);
        // The reference holds only until the next ring is added, which may move the earlier ones.
        // The ring is made about the origin, as the turn has to come before the shift to the hub.
        Ring& ring = rings.emplace_back(Symmetric({{width / 2, radius}, {width * 0.35f, radius + 0.04f}}, 0));
        for (Vec3& point : ring)
            point = hub + turn * point;
    }
    mesh.Loft(rings);
}

} // namespace Quarro::Sandbox::Fittings
