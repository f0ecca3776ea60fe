/*
 * Builds the helicopter and the aeroplane: visible bodies lofted through cross-sections, named
 * parts and points for whatever moves, and simpler closed hulls. In these coordinates x points
 * right, y up and z ahead. Parts are drawn where they sit on the whole vehicle, and their pivot is
 * passed separately, so mesh and pivot must be moved together. Dimensions shared by body and parts
 * are constants, which keeps the seams closed.
 */
#include "sandbox/content/vehicles/Fittings.h"
#include "sandbox/content/vehicles/Models.h"

namespace Quarro::Sandbox::VehicleModels {

namespace {

using namespace Palette;
using namespace Fittings;

/// A rounded cross-section of a fuselage.
Ring Bulkhead(float z, float half, float bottom, float top)
{
    // Lists the right half from bottom to top; Symmetric adds the left. The number of points is
    // the same for every size, so any two sections can be lofted together. The side of a section
    // from 0.45 to 2.08 m runs from 0.89 to 1.64 m.
    const float corner = (top - bottom) * 0.27f;
    return Symmetric({{half * 0.55f, bottom}, {half, bottom + corner}, {half, top - corner}, {half * 0.55f, top}}, z);
}

/// A thin wing section at `x`, between two values of z.
Ring Aerofoil(float x, float y, float leading, float trailing)
{
    // The leading edge has the greater z, as z points ahead. The section is thickest a quarter of
    // the way back: a chord of 1.8 m rises 14 cm above the middle line there, and sinks 7 cm below
    // it. The trailing edge keeps 4 cm, so that it does not end in a sliver.
    const float chord = leading - trailing;
    const float crest = leading - chord * 0.25f;
    return {{x, y, leading},
            {x, y + chord * 0.08f, crest},
            {x, y + 0.02f, trailing},
            {x, y - 0.02f, trailing},
            {x, y - chord * 0.04f, crest}};
}

/// Blades round `hub`, turning about the y axis that `euler` gives them.
MeshBuilder Blades(Vec3 hub, Vec3 euler, float length, float chord, int count)
{
    MeshBuilder mesh;
    const auto placed = mesh.At(hub, euler);
    // The hub, drawn round the y axis, about which the blades are spread too.
    mesh.Paint(Steel).Lathe({}, {{chord * 0.7f, -chord * 0.3f}, {chord * 0.6f, chord * 0.4f}, {0, chord}}, 8);
    for (int blade = 0; blade < count; ++blade) {
        // Spreads the blades evenly, starting at 25 degrees: four stand at 25, 115, 205 and 295.
        // The last angle tilts each by 8 degrees.
        const auto turned =
            mesh.At({}, Vec3(0, 25 + 360.0f * static_cast<float>(blade) / static_cast<float>(count), 8));
        // Dark for nine tenths of the length; the yellow tip takes up the rest without
        // overlapping.
        mesh.Paint(Charcoal).Box({0, 0, length * 0.45f}, {chord, 0.035f, length * 0.9f});
        mesh.Paint(Yellow).Box({0, 0, length * 0.95f}, {chord, 0.035f, length * 0.1f});
    }
    return mesh;
}

// Expects the right-hand seat, with x above zero. The seat is mirrored, the wheel goes to the left
// one, and the named point marks the right one.
void AddCockpitSeats(VehicleModel& vehicle, MeshBuilder& mesh, Vec3 seat)
{
    mesh.BothSides([&] { AddSeat(mesh, seat, 0.48f, Charcoal); });
    AddSteeringWheel(mesh, seat * Vec3(-1, 1, 1));
    vehicle.AddPoint("seat_front", vehicle.Frames(), seat, "FrontSeat");
}

MeshBuilder HelicopterBody()
{
    MeshBuilder mesh;
    // The closed rear of the cabin. The boom after it ends in the same section at z = -2, so the
    // two join without a step.
    FirstColor(mesh).Loft(
        {Bulkhead(-2, 0.25f, 1.35f, 1.9f), Bulkhead(-1.1f, 0.75f, 0.6f, 2.05f), Bulkhead(0.15f, 0.85f, 0.45f, 2.08f)});
    mesh.Loft({Bulkhead(-5.2f, 0.09f, 1.68f, 1.88f), Bulkhead(-2, 0.25f, 1.35f, 1.9f)});
    // A trough, open at the top: the outline climbs the outside to the sill, steps 6 cm inwards
    // and comes down again to a raised floor. This leaves the cockpit hollow, to be seen through
    // the glass.
    const auto tub = [](float z, float half, float bottom, float sill) {
        return Symmetric({{half * 0.55f, bottom},
                          {half, bottom + 0.4f},
                          {half, sill},
                          {half - 0.06f, sill},
                          {half * 0.55f, bottom + 0.17f}},
                         z);
    };
    // Starts with the width and bottom of the cabin's last section, and ends with those of the
    // nose.
    mesh.Loft({tub(0.15f, 0.85f, 0.45f, 1.12f), tub(1.45f, 0.8f, 0.47f, 1.1f)});
    mesh.Loft(
        {Bulkhead(1.45f, 0.8f, 0.47f, 1.24f), Bulkhead(2, 0.55f, 0.58f, 1.16f), Bulkhead(2.3f, 0.2f, 0.78f, 1.0f)});
    SecondColor(mesh).Loft({Bulkhead(-1.6f, 0.2f, 1.95f, 2.2f), Bulkhead(-0.9f, 0.4f, 1.95f, 2.42f),
                            Bulkhead(0.2f, 0.4f, 1.95f, 2.42f), Bulkhead(0.8f, 0.3f, 2, 2.12f)});
    // The outline of the fin seen from the side, as pairs of z and y.
    AddProfile(mesh, {{-4.7f, 1.8f}, {-5.3f, 2.75f}, {-5.6f, 2.75f}, {-5.3f, 1.8f}, {-5.45f, 1.15f}, {-5.25f, 1.15f}},
               0.07f);
    mesh.Box({0, 1.75f, -3.9f}, {1.7f, 0.05f, 0.4f});
    // The mast reaches just past the main hub at 2.78 m.
    Trim(mesh, Steel).Cylinder({0, 2.4f, 0}, {0, 2.8f, 0}, 0.08f, 6);

    mesh.BothSides([&] {
        // The corners of the right-hand glass. Panes, posts and roof all use these points, so
        // moving one moves everything that meets there. The rear ones lie on the cabin's section
        // at z = 0.15, whose side ends at 1.64 m and whose top is at 2.08 m; the sills follow the
        // trough.
        const Vec3 sillRear(0.85f, 1.12f, 0.15f);
        const Vec3 sillFront(0.79f, 1.1f, 1.45f);
        const Vec3 shoulderRear(0.85f, 1.64f, 0.15f);
        const Vec3 shoulderFront(0.76f, 1.6f, 1.25f);
        const Vec3 roofRear(0.47f, 2.08f, 0.15f);
        const Vec3 roofFront(0.42f, 2.02f, 1.05f);
        const Vec3 nose(0.32f, 1.16f, 2);
        const Vec3 brow(0.36f, 1.66f, 1.68f);
        // Drops a corner onto the plane x = 0, where the mirrored half meets this one without a
        // gap.
        const auto middle = [](Vec3 point) { return Vec3(0, point.y, point.z); };
        Glazing(mesh, VehicleMaterials::SideGlass)
            .Face({sillRear, shoulderRear, shoulderFront, sillFront}, Axis::Right);
        mesh.Face({shoulderRear, roofRear, roofFront, shoulderFront}, Axis::Right);
        Glazing(mesh, VehicleMaterials::Windshield)
            .Face({sillFront, shoulderFront, brow, nose}, Axis::Forward)
            .Face({shoulderFront, roofFront, brow}, Axis::Up);
        mesh.Face({nose, brow, middle(brow), middle(nose)}, Axis::Forward)
            .Face({brow, roofFront, middle(roofFront), middle(brow)}, Axis::Up);
        // The roof is a solid sheet, made 4 cm thick downwards so that its top stays level with
        // the glass.
        FirstColor(mesh).Extrude({roofRear, roofFront, middle(roofFront), middle(roofRear)}, {0, -0.04f, 0});
        mesh.Cylinder(sillFront, shoulderFront, 0.035f, 4).Cylinder(shoulderFront, roofFront, 0.035f, 4);

        Trim(mesh, Steel)
            .Cylinder({1, 0.05f, -1.2f}, {1, 0.05f, 1.4f}, 0.05f, 6)
            .Cylinder({1, 0.05f, 1.38f}, {1, 0.22f, 1.75f}, 0.05f, 6);
        for (const float z : {-0.6f, 0.9f})
            mesh.Cylinder({1, 0.05f, z}, {0.55f, 0.65f, z}, 0.04f, 6);
    });
    return mesh;
}

/// The aeroplane's weight acts 1.62 m ahead of its origin, so that is where its wing is.
constexpr float WingRoot = 0.5f;
// From half a metre before this to the tip, the wing has the second colour and its full chord
// again.
constexpr float WingTip = 4.8f;
constexpr float AileronRoot = 2.6f;
// The wing stops here along the aileron, and the aileron starts here. Both are built from this
// value, so the hinge has no gap.
constexpr float HingeZ = 0.95f;

// The wing rises 7 cm for each metre from the middle, to about 1.24 m at the tip. Pass the
// distance from the middle, not a negative x, or the left wing would slope down.
float WingHeight(float x)
{
    return 0.9f + x * 0.07f;
}

MeshBuilder AeroplaneBody()
{
    MeshBuilder mesh;
    FirstColor(mesh).Loft({Bulkhead(-3.3f, 0.08f, 1.3f, 1.55f), Bulkhead(-0.6f, 0.48f, 0.88f, 1.7f),
                           Bulkhead(0.75f, 0.66f, 0.75f, 1.85f)});
    // The same kind of open trough as in the helicopter, with its sill at 1.5 m.
    const auto tub = [](float z) {
        return Symmetric({{0.36f, 0.75f}, {0.66f, 1.04f}, {0.66f, 1.5f}, {0.6f, 1.5f}, {0.58f, 1.06f}, {0.34f, 0.85f}},
                         z);
    };
    // The trough continues the width and bottom of the rear section, and the closed nose takes
    // them over at z = 2.2.
    mesh.Loft({tub(0.75f), tub(2.2f)}).Loft({Bulkhead(2.2f, 0.66f, 0.75f, 1.66f), Bulkhead(3, 0.56f, 0.82f, 1.62f)});
    SecondColor(mesh).Loft(
        {Bulkhead(3, 0.56f, 0.82f, 1.62f), Bulkhead(3.7f, 0.46f, 0.95f, 1.58f), Bulkhead(3.9f, 0.3f, 1.08f, 1.52f)});
    AddProfile(mesh, {{-1.7f, 1.6f}, {-2.7f, 2.7f}, {-3.05f, 2.7f}, {-3.05f, 1.5f}}, 0.08f);

    mesh.BothSides([&] {
        const auto rib = [](float x, float leading, float trailing) {
            return Aerofoil(x, WingHeight(x), leading, trailing);
        };
        // The inner wing has its full chord; the next piece ends at the hinge and leaves the space
        // behind it to the aileron.
        FirstColor(mesh).Loft({rib(WingRoot, 2.35f, 0.55f), rib(AileronRoot, 2.25f, 0.62f)});
        mesh.Loft({rib(AileronRoot, 2.25f, HingeZ), rib(WingTip - 0.5f, 2.1f, HingeZ)});
        // The tailplane ends at z = -2.95, where the elevator begins.
        mesh.Loft({Aerofoil(0, 1.48f, -2.2f, -2.95f), Aerofoil(1.7f, 1.48f, -2.5f, -2.95f)});
        SecondColor(mesh).Loft({rib(WingTip - 0.5f, 2.1f, 0.68f), rib(WingTip, 1.85f, 0.85f)});
        // A stripe that stands out 1.5 cm from the side, which is 0.66 m from the middle.
        mesh.BoxBetween({0.65f, 1.25f, 0.7f}, {0.675f, 1.38f, 2.25f});
    });
    // The lower edge lies 2 cm below the sill of the trough and so overlaps it.
    const auto canopy = [](float z, float half, float top) {
        return Symmetric({{0.64f, 1.48f}, {half, Math::Lerp(1.48f, top, 0.65f)}, {half * 0.55f, top}}, z);
    };
    // Both ends dip just under the top of the fuselage: at z = 0.2 the glass is 1.78 m high and
    // the body about 1.79 m. So the ends can be left open, and no pane stands across the cockpit.
    Glazing(mesh, VehicleMaterials::Windshield)
        .Loft({canopy(0.2f, 0.45f, 1.78f), canopy(0.85f, 0.58f, 2.12f), canopy(1.7f, 0.58f, 2.12f),
               canopy(2.45f, 0.5f, 1.62f)},
              MeshBuilder::Ends::Open);
    return mesh;
}

void AddControlSurfaces(VehicleModel& vehicle)
{
    const NodeId frames = vehicle.Frames();
    const Vec3 inner(AileronRoot, WingHeight(AileronRoot), HingeZ);
    const Vec3 outer(WingTip - 0.5f, WingHeight(WingTip - 0.5f), HingeZ);
    // The ailerons are two parts with a pivot each, so that they can move apart from one another.
    // Mirroring one mesh would tie them together.
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder aileron;
        SecondColor(aileron).Loft(
            {Aerofoil(side * inner.x, inner.y, HingeZ, 0.62f), Aerofoil(side * outer.x, outer.y, HingeZ, 0.68f)});
        // The pivot is the inner end of the hinge, mirrored for the left side.
        vehicle.AddPart(side < 0 ? "aileron_l" : "aileron_r", frames, inner * Vec3(side, 1, 1), aileron);
    }
    vehicle.AddPoint("aileron_pos", frames, outer);

    MeshBuilder elevator;
    // Both halves form one part and turn together about the middle of the hinge. They start 0.2 m
    // from the middle, which leaves room for the rudder.
    SecondColor(elevator).BothSides(
        [&] { elevator.Loft({Aerofoil(0.2f, 1.48f, -2.95f, -3.35f), Aerofoil(1.7f, 1.48f, -2.95f, -3.25f)}); });
    vehicle.AddPart("elevator_r", frames, {0, 1.48f, -2.95f}, elevator);

    MeshBuilder rudder;
    // Its front edge is the rear edge of the fin, where the pivot lies as well.
    AddProfile(FirstColor(rudder), {{-3.05f, 1.58f}, {-3.05f, 2.7f}, {-3.35f, 2.7f}, {-3.6f, 1.58f}}, 0.06f);
    vehicle.AddPart("rudder", frames, {0, 1.58f, -3.05f}, rudder);
    vehicle.AddPoint("rudder_pos", frames, {0, 2.7f, -3.05f});
}

void AddLandingGear(VehicleModel& vehicle)
{
    constexpr float Radius = 0.26f;
    // One mesh serves all four wheels.
    const MeshId wheel = vehicle.AddWheelMesh(Wheel(Radius, 0.16f));
    const auto addLeg = [&](const std::string& name, const std::string& wheelName, Vec3 hinge) {
        // The hub is one radius above y = 0, so the wheel just touches the ground.
        const Vec3 hub(hinge.x, Radius, hinge.z);
        const NodeId leg =
            vehicle.AddPart(name, vehicle.Frames(), hinge, MeshBuilder().Paint(Silver).Cylinder(hinge, hub, 0.05f, 6));
        // The wheel hangs from the leg and not from the frame, so it follows when the leg turns
        // about its hinge.
        vehicle.AddWheel(wheelName, leg, hub, wheel);
        return leg;
    };
    // The left leg also passes 1.4 and not -1.4, as WingHeight wants a distance; the hinge is then
    // about 1 m up, in the wing.
    addLeg("gear_l", "wheel_lb_dummy", {-1.4f, WingHeight(1.4f), 1.1f});
    addLeg("gear_r", "wheel_rb_dummy", {1.4f, WingHeight(1.4f), 1.1f});
    const NodeId nose = addLeg("misc_a", "wheel_rf_dummy", {0, 0.9f, 3.2f});
    // The client expects a fourth wheel, and hides it.
    vehicle.AddWheel("wheel_lf_dummy", nose, {0, Radius, 3.2f}, wheel);
}

/// Made for keys, which are either up or down: it turns at an easy rate, and stops turning when they are let go.
Json Aerodynamics()
{
    /// The wings carry the whole weight at this value of the curve.
    constexpr float LevelFlight = 3.0f;
    // A curve of two points, from nothing at rest to the full value at a share of the speed: the
    // lift reaches 3 at 0.55.
    const auto rise = [](float atSpeedShare, float value) {
        return Json::array({Json::array({0, 0}), Json::array({atSpeedShare, value})});
    };
    return {{"type", "AirplaneAerodynamics"},
            {"liftCurve", rise(0.55f, LevelFlight)},
            {"controlSurfaceEfficiency", rise(0.6f, 1.0f)},
            {"startAngularDrag", 0.45},
            {"rBodyLerpSpeed", 0.06}};
}

} // namespace

Model Helicopter()
{
    // The still rotor and the empty point for the moving one share this place, so one can take
    // over from the other without a jump.
    constexpr Vec3 MainHub{0, 2.78f, 0};
    // The tail rotor sits 18 cm to the left, clear of the fin.
    constexpr Vec3 TailHub{-0.18f, 1.95f, -5.15f};
    /// The client makes each of the four feet a ball of this size.
    constexpr float FootRadius = 0.4f;
    VehicleModel vehicle(Fleet::Helicopter);
    const NodeId frames = vehicle.Frames();

    MeshBuilder body = HelicopterBody();
    // Adds to the body mesh, so it must come before the body is handed over as the chassis.
    AddCockpitSeats(vehicle, body, {0.38f, 1.08f, 0.6f});
    vehicle.AddPart("chassis", frames, {}, body, "Chassis");
    vehicle.AddPart("static_rotor", frames, MainHub, Blades(MainHub, {}, 4.4f, 0.26f, 4));
    // A quarter turn about z lays the axis across the vehicle, so these blades spin beside the
    // fin.
    vehicle.AddPart("static_rotor2", frames, TailHub, Blades(TailHub, {0, 0, 90}, 0.7f, 0.12f, 2));
    vehicle.AddPoint("moving_rotor", frames, MainHub);
    vehicle.AddPoint("moving_rotor2", frames, TailHub);
    // At the height of its radius the ball rests on y = 0; x = 1 is the line of the skids.
    vehicle.AddPoint("wheel_lf_dummy", frames, {-1, FootRadius, 1.2f});
    vehicle.AddPoint("wheel_rf_dummy", frames, {1, FootRadius, 1.2f});
    vehicle.AddPoint("wheel_lb_dummy", frames, {-1, FootRadius, -1.1f});
    vehicle.AddPoint("wheel_rb_dummy", frames, {1, FootRadius, -1.1f});

    MeshBuilder cabin;
    MeshBuilder boom;
    // A closed shape round the whole cabin, glass and rotor mast included, as the visible body is
    // hollow there.
    vehicle.AddHull(FirstColor(cabin).Loft({Bulkhead(-1.6f, 0.5f, 1, 2.2f), Bulkhead(0, 0.85f, 0.45f, 2.4f),
                                            Bulkhead(1.3f, 0.8f, 0.47f, 1.95f), Bulkhead(2.3f, 0.2f, 0.78f, 1.0f)}));
    // A tail this bulky makes it slow and steady to turn.
    FirstColor(boom).Loft(
        {Bulkhead(-5.4f, 0.1f, 1.15f, 2.75f), Bulkhead(-4.7f, 0.1f, 1.65f, 1.9f), Bulkhead(-1.6f, 0.25f, 1.35f, 1.9f)});
    vehicle.AddHull(boom.Box({0, 1.75f, -3.9f}, {1.7f, 0.05f, 0.4f}));
    vehicle.AddComponent({{"type", "PartControllers"}});
    // Finish uses up the vehicle, so nothing can be added after it.
    return std::move(vehicle).Finish();
}

Model Aeroplane()
{
    // The middle of the propeller, 8 cm ahead of the end of the nose.
    constexpr Vec3 Spinner{0, 1.32f, 3.98f};
    /// A propeller turns about its own up axis.
    constexpr Vec3 UpIsAhead{90, 0, 0};
    VehicleModel vehicle(Fleet::Aeroplane);

    MeshBuilder body = AeroplaneBody();
    AddCockpitSeats(vehicle, body, {0.3f, 1.3f, 1.25f});
    vehicle.AddPart("chassis", vehicle.Frames(), {}, body, "Chassis");
    AddControlSurfaces(vehicle);
    AddLandingGear(vehicle);
    // The parent of both propeller parts, half a metre behind them.
    const NodeId engine = vehicle.AddPoint("engine", vehicle.Frames(), Spinner - Vec3(0, 0, 0.5f));
    // The turn is needed twice: it points the blades ahead in the mesh, and it gives the part the
    // same axis to spin about.
    vehicle.AddPart("propdom", engine, Spinner, Blades(Spinner, UpIsAhead, 0.95f, 0.16f, 3), {}, UpIsAhead);
    const MeshBuilder cone =
        MeshBuilder().Paint(Silver).Cone(Spinner - Vec3(0, 0, 0.08f), Spinner + Vec3(0, 0, 0.35f), 0.21f, 0.02f);
    vehicle.AddPart("propdum", engine, Spinner, cone, {}, UpIsAhead);

    MeshBuilder fuselage;
    MeshBuilder wing;
    // Reaches up to 2.1 m so that it takes in the canopy as well.
    vehicle.AddHull(FirstColor(fuselage).Loft(
        {Bulkhead(-3.4f, 0.1f, 1.3f, 2.2f), Bulkhead(1.2f, 0.66f, 0.75f, 2.1f), Bulkhead(4, 0.35f, 1.0f, 1.55f)}));
    // The left tip has a negative x, so the height is taken from its distance. One hull then runs
    // from tip to tip, at 0.9 m in the middle and 1.24 m at both ends.
    const auto rib = [](float x) { return Aerofoil(x, WingHeight(std::abs(x)), 2.3f, 0.6f); };
    vehicle.AddHull(FirstColor(wing).Loft({rib(-WingTip), rib(0), rib(WingTip)}));
    vehicle.AddComponent(Aerodynamics());
    return std::move(vehicle).Finish();
}

} // namespace Quarro::Sandbox::VehicleModels
