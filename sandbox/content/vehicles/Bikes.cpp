/*
 * Builds the models of a motorbike, a bicycle and a quad as trees of named nodes with meshes,
 * wheels, seat points and a collision hull. Each builder fixes its hubs, seat and other key points
 * as constants, and the helpers derive further geometry from them, so that parts sharing a point
 * stay together. Positions are in vehicle space, with x to the right, y up and z ahead. The
 * chassis node is added early because later nodes need its id as their parent, and `Finish` comes
 * last because it consumes the vehicle.
 */
#include "sandbox/content/vehicles/Fittings.h"
#include "sandbox/content/vehicles/Models.h"

namespace Quarro::Sandbox::VehicleModels {

namespace {

using namespace Palette;
using namespace Fittings;

/// The client steers a two-wheeler about a line through its front hub that leans back by 30 degrees.
Vec3 OnSteeringAxis(Vec3 frontHub, float height)
{
    constexpr float Rake = 30.0f;
    // Only the height above the hub counts. For a hub at y = 0.32 and z = 0.78, a height of 0.98
    // gives 0.78 - 0.66 * 0.577 = 0.40. The x of the hub is ignored, so callers add their own
    // sideways offset for fork legs.
    return {0, height, frontHub.z - (height - frontHub.y) * std::tan(glm::radians(Rake))};
}

/// From the head of the steering to the grips, of which the right one is given.
MeshBuilder Handlebars(Vec3 head, Vec3 grip)
{
    MeshBuilder mesh;
    mesh.BothSides([&] {
        // The silver bar ends 0.1 short of the grip, and the black sleeve runs level from there to
        // 0.07 beyond it. A grip at x = 0.3 therefore lies inside a sleeve from 0.2 to 0.37.
        const Vec3 bend(grip.x - 0.1f, grip.y, grip.z);
        mesh.Paint(Silver).Cylinder(head, bend, 0.018f, 5);
        mesh.Paint(Black).Cylinder(bend, grip + Vec3(0.07f, 0, 0), 0.024f, 5);
    });
    return mesh;
}

// Both wheels share one mesh, so the two hubs must be at the same height for both to stand on the
// ground.
void AddTwoWheels(VehicleModel& vehicle, NodeId parent, Vec3 frontHub, Vec3 rearHub, MeshBuilder wheel)
{
    const MeshId mesh = vehicle.AddWheelMesh(std::move(wheel));
    vehicle.AddWheel("wheel_front", parent, frontHub, mesh, "FrontWheel");
    vehicle.AddWheel("wheel_rear", parent, rearHub, mesh, "RearWheel");
}

/// Narrow below, so that it clears the road in a lean, and wide enough above to lie on.
void AddRiderHull(VehicleModel& vehicle, float rear, float front, float top)
{
    const auto section = [&](float z, float bottom) {
        // The widest point is fixed at a height of 0.7, so `top` has to be above that or the
        // outline folds over itself.
        return Symmetric({{0.06f, bottom}, {0.22f, 0.7f}, {0.2f, top}}, z);
    };
    MeshBuilder hull;
    // The sections go from back to front, which requires `rear` to be less than -0.2 and `front`
    // to be more than 0.3. The underside rises from 0.32 amidships to 0.5 at both ends.
    vehicle.AddHull(FirstColor(hull).Loft(
        {section(rear, 0.5f), section(-0.2f, 0.32f), section(0.3f, 0.32f), section(front, 0.5f)}));
}

// The motorbike and the quad pass the same constants here as to their lamp meshes, which keeps the
// light points on the visible lamps.
void AddLampNodes(VehicleModel& vehicle, NodeId chassis, Vec3 head, Vec3 tail)
{
    vehicle.AddPoint("headlights", chassis, head, "HeadLights", {8, 0, 0});
    vehicle.AddPoint("taillights", chassis, tail, "TailLights");
}

// The bodywork consists of separate lofts for the middle, the tail and the nose. The middle ends
// at z = 0.36 and the nose starts at 0.46, which leaves a gap for the steering head at z = 0.40.
MeshBuilder MotorbikeBody(Vec3 headLamp, Vec3 tailLamp)
{
    // `half` is the greatest half-width, reached midway between `bottom` and `top`. For example,
    // 0.19 between 0.64 and 0.99 gives the points (0.114, 0.64), (0.19, 0.815) and (0.1045, 0.99).
    const auto section = [](float z, float half, float bottom, float top) {
        return Symmetric({{half * 0.6f, bottom}, {half, (bottom + top) / 2}, {half * 0.55f, top}}, z);
    };
    MeshBuilder mesh;
    FirstColor(mesh).Loft({section(-0.08f, 0.11f, 0.66f, 0.85f), section(0.12f, 0.19f, 0.64f, 0.99f),
                           section(0.36f, 0.16f, 0.68f, 0.96f)});
    // No paint is chosen for this loft and the next, because the first colour stays in force until
    // another is set.
    mesh.Loft({section(-0.98f, 0.06f, 0.88f, 0.96f), section(-0.55f, 0.16f, 0.72f, 0.9f),
               section(-0.08f, 0.13f, 0.6f, 0.8f)});
    mesh.Loft(
        {section(0.46f, 0.21f, 0.72f, 1.04f), section(0.66f, 0.18f, 0.76f, 1.0f), section(0.82f, 0.1f, 0.8f, 0.92f)});
    mesh.BothSides([&] {
        AddProfile(SecondColor(mesh), {{0.52f, 0.84f}, {0.12f, 0.66f}, {0.05f, 0.3f}, {0.34f, 0.28f}}, 0.03f, 0.19f);
        Trim(mesh, Black).Cylinder({0.1f, 0.36f, -0.32f}, {0.27f, 0.36f, -0.32f}, 0.02f, 4);
    });
    Trim(mesh, Black)
        .Loft({section(-0.78f, 0.1f, 0.88f, 0.96f), section(-0.48f, 0.16f, 0.8f, 0.92f),
               section(-0.3f, 0.17f, 0.76f, 0.85f), section(-0.05f, 0.11f, 0.76f, 0.86f)});
    Trim(mesh, Charcoal).BevelBox({0, 0.45f, 0.05f}, {0.32f, 0.42f, 0.58f}, 0.06f);
    // These shapes stand outside `BothSides`, so the exhaust cone is on the right side only.
    Trim(mesh, Silver)
        .Cylinder({-0.19f, 0.38f, -0.1f}, {0.19f, 0.38f, -0.1f}, 0.1f)
        .Cone({0.15f, 0.27f, -0.2f}, {0.19f, 0.55f, -0.85f}, 0.035f, 0.07f);
    // The lower edge lies at a height of 1.0 and z = 0.66, which is the top of the nose's middle
    // section. Reshaping the nose means moving this face too.
    Glazing(mesh, VehicleMaterials::Windshield)
        .Face({{-0.12f, 1.0f, 0.66f}, {-0.1f, 1.2f, 0.46f}, {0.1f, 1.2f, 0.46f}, {0.12f, 1.0f, 0.66f}}, Axis::Up);
    AddHeadLamps(mesh, headLamp, {0.07f, 0.07f, 0.06f});
    AddBrakeLamps(mesh, tailLamp, {0.06f, 0.05f, 0.06f});
    return mesh;
}

// Joins the given points with tubes, so the frame follows when the caller moves the crank, a hub
// or the saddle. The saddle is passed 0.12 below the rider's seat point.
MeshBuilder BicycleFrame(Vec3 crank, Vec3 rearHub, Vec3 frontHub, Vec3 saddle)
{
    constexpr float Tube = 0.026f;
    const Vec3 cluster = Math::Lerp(crank, saddle, 0.7f);
    // The head tube spans heights 0.82 to 0.97 on the steering axis. In `Bicycle` the fork stem
    // runs from 0.78 to 1.03 along the same axis and is thinner, so it passes through the tube and
    // shows at both ends.
    const Vec3 headTop = OnSteeringAxis(frontHub, 0.97f);
    const Vec3 headFoot = OnSteeringAxis(frontHub, 0.82f);
    MeshBuilder mesh;
    FirstColor(mesh).Cylinder(crank, cluster, Tube, 6).Cylinder(cluster, headTop, Tube, 6);
    mesh.Cylinder(crank, headFoot, Tube * 1.2f, 6).Cylinder(headFoot, headTop, Tube * 1.3f, 6);
    mesh.BothSides([&] {
        const Vec3 dropout = rearHub + Vec3(0.06f, 0, 0);
        mesh.Cylinder(crank, dropout, Tube * 0.6f, 4).Cylinder(cluster, dropout, Tube * 0.6f, 4);
    });
    Trim(mesh, Silver).Cylinder(cluster, saddle, 0.016f, 5);
    mesh.Paint(DarkWood).Loft({Symmetric({{0.05f, saddle.y - 0.03f}, {0.1f, saddle.y + 0.02f}}, saddle.z - 0.12f),
                               Symmetric({{0.015f, saddle.y - 0.02f}, {0.025f, saddle.y + 0.01f}}, saddle.z + 0.17f)});
    // The two runs of the chain, upper and lower, both to the right of the frame. They start 0.09
    // above and below the crank, just inside the chainring's radius of 0.1, and close in to 0.04
    // at the rear hub.
    for (const float side : {-1.0f, 1.0f})
        mesh.Paint(Charcoal).Cylinder(crank + Vec3(0.06f, side * 0.09f, 0), rearHub + Vec3(0.05f, side * 0.04f, 0),
                                      0.008f, 3);
    return mesh;
}

/// At rest the right pedal is ahead.
void AddChainset(VehicleModel& vehicle, NodeId parent, Vec3 crank)
{
    constexpr float Arm = 0.16f;
    MeshBuilder chainset;
    chainset.Paint(Steel).Cylinder(crank + Vec3(0.05f, 0, 0), crank + Vec3(0.065f, 0, 0), 0.1f, 10);
    for (const float side : {-1.0f, 1.0f})
        chainset.Beam(crank + Vec3(side * 0.08f, 0, 0), crank + Vec3(side * 0.08f, 0, side * Arm), {0.02f, 0.03f});
    // The crank is the pivot, and the pedals are children of this node, so they go round with it
    // while keeping pivots of their own.
    const NodeId node = vehicle.AddPart("chainset", parent, crank, chainset);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pedal = crank + Vec3(side * 0.14f, 0, side * Arm);
        vehicle.AddPart(side < 0 ? "pedal_l" : "pedal_r", node, pedal,
                        MeshBuilder().Paint(Black).Box(pedal, {0.1f, 0.025f, 0.08f}));
    }
}

} // namespace

// Splits the bike into parts that move separately: upper forks, sliders with the mudguard, swing
// arm and handlebars each get a node with its own pivot.
Model Motorbike()
{
    constexpr Vec3 FrontHub{0, 0.32f, 0.78f};
    constexpr Vec3 RearHub{0, 0.32f, -0.7f};
    constexpr Vec3 Seat{0, 0.95f, -0.22f};
    constexpr Vec3 HeadLamp{0.045f, 0.86f, 0.8f};
    constexpr Vec3 TailLamp{0.03f, 0.92f, -0.97f};
    constexpr Vec3 SwingPivot{0, 0.4f, -0.2f};
    const Vec3 head = OnSteeringAxis(FrontHub, 0.98f);

    VehicleModel vehicle(Fleet::Motorbike);
    const NodeId chassis =
        vehicle.AddPart("chassis", vehicle.Frames(), {}, MotorbikeBody(HeadLamp, TailLamp), "Chassis");
    AddTwoWheels(vehicle, chassis, FrontHub, RearHub, SpokedWheel(FrontHub.y, 0.12f, 6));

    // The lower fork legs ride with the wheel and slide over the upper ones.
    const Vec3 aside(0.09f, 0, 0);
    MeshBuilder forks;
    MeshBuilder sliders;
    MeshBuilder swingArm;
    // The upper legs reach down to 0.52 and the sliders reach up to 0.66 on the same axis. That
    // overlap of 0.14 in height is what keeps the fork closed when the wheel drops.
    forks.Paint(Yellow).BothSides(
        [&] { forks.Cylinder(head + aside, OnSteeringAxis(FrontHub, 0.52f) + aside, 0.024f, 6); });
    sliders.Paint(Charcoal).BothSides(
        [&] { sliders.Cylinder(FrontHub + aside, OnSteeringAxis(FrontHub, 0.66f) + aside, 0.032f, 6); });
    AddMudguard(FirstColor(sliders), FrontHub, 0.35f, 0.16f, -55, 40);
    swingArm.Paint(Steel).BothSides([&] { swingArm.Beam(SwingPivot + aside, RearHub + aside, {0.04f, 0.08f}); });
    vehicle.AddPart("forks_front", chassis, head, forks);
    vehicle.AddPart("mudguard", chassis, FrontHub, sliders);
    vehicle.AddPart("forks_rear", chassis, SwingPivot, swingArm);
    vehicle.AddPart("handlebars", chassis, head, Handlebars(head, Seat + Vec3(0.3f, 0.08f, 0.62f)));

    vehicle.AddPoint("seat_front", chassis, Seat, "FrontSeat");
    vehicle.AddPoint("seat_back", chassis, Seat + Vec3(0, 0.08f, -0.4f), "BackSeat");
    AddLampNodes(vehicle, chassis, HeadLamp, TailLamp);
    AddRiderHull(vehicle, -1, 1.05f, 0.95f);
    return std::move(vehicle).Finish();
}

// Has neither lamps nor a back seat, but adds a chainset. The crank is 0.41 above the ground and
// the arms are 0.16 long, so a pedal at its lowest is still 0.25 up.
Model Bicycle()
{
    constexpr Vec3 FrontHub{0, 0.36f, 0.7f};
    constexpr Vec3 RearHub{0, 0.36f, -0.56f};
    constexpr Vec3 Seat{0, 1.11f, -0.25f};
    constexpr Vec3 Crank = Seat + Vec3(0, -0.7f, 0.18f);
    const Vec3 head = OnSteeringAxis(FrontHub, 1.03f);

    VehicleModel vehicle(Fleet::Bicycle);
    const MeshBuilder frame = BicycleFrame(Crank, RearHub, FrontHub, Seat - Vec3(0, 0.12f, 0));
    const NodeId chassis = vehicle.AddPart("chassis", vehicle.Frames(), {}, frame, "Chassis");
    AddTwoWheels(vehicle, chassis, FrontHub, RearHub, SpokedWheel(FrontHub.y, 0.055f, 12));
    AddChainset(vehicle, chassis, Crank);

    const Vec3 crown = OnSteeringAxis(FrontHub, 0.78f);
    const Vec3 aside(0.05f, 0, 0);
    MeshBuilder forks;
    SecondColor(forks).Cylinder(crown, head, 0.02f, 5).Box(crown, {0.14f, 0.04f, 0.05f});
    forks.BothSides([&] { forks.Cylinder(crown + aside, FrontHub + aside, 0.018f, 5); });
    vehicle.AddPart("forks_front", chassis, head, forks);
    vehicle.AddPart("handlebars", chassis, head, Handlebars(head, Seat + Vec3(0.3f, 0, 0.62f)));

    vehicle.AddPoint("seat_front", chassis, Seat, "FrontSeat");
    AddRiderHull(vehicle, -0.85f, 1, 1);
    return std::move(vehicle).Finish();
}

// The hubs are those of the right side, and multiplying their x by -1 gives the left. With four
// wheels there is no raked axis here: the handlebars turn about the fixed point `Head`.
Model Quad()
{
    constexpr Vec3 FrontHub{0.5f, 0.3f, 0.64f};
    constexpr Vec3 RearHub{0.5f, 0.3f, -0.64f};
    constexpr Vec3 Seat{0, 0.85f, -0.22f};
    constexpr Vec3 HeadLamp{0.15f, 0.64f, 0.9f};
    constexpr Vec3 TailLamp{0.14f, 0.66f, -0.92f};
    constexpr Vec3 Head{0, 0.98f, 0.4f};

    MeshBuilder body;
    // The points of the profile are pairs of z and height, listed around the outline of the body
    // seen from the side.
    AddProfile(FirstColor(body),
               {{-0.92f, 0.72f},
                {-0.05f, 0.66f},
                {0.12f, 0.88f},
                {0.42f, 0.88f},
                {0.92f, 0.7f},
                {0.9f, 0.52f},
                {-0.9f, 0.56f}},
               0.44f);
    body.BothSides([&] {
        AddMudguard(FirstColor(body), FrontHub - Vec3(0.08f, 0, 0), 0.42f, 0.48f, -65, 45);
        AddMudguard(body, RearHub - Vec3(0.08f, 0, 0), 0.42f, 0.48f, -45, 65);
        Trim(body, Charcoal).Box({0.36f, 0.29f, 0}, {0.34f, 0.04f, 0.56f});
        Trim(body, Steel)
            .Cylinder({0.2f, 0.32f, 0.85f}, {0.2f, 0.52f, 1.0f}, 0.025f, 5)
            .Cylinder({0, 0.52f, 1.0f}, {0.2f, 0.52f, 1.0f}, 0.025f, 5);
    });
    Trim(body, Charcoal)
        .BevelBox({0, 0.42f, 0.2f}, {0.38f, 0.34f, 1.2f}, 0.05f)
        .Cylinder({0, 0.85f, Head.z}, Head, 0.03f, 5);
    SecondColor(body).BevelBox({0, 0.71f, -0.4f}, {0.38f, 0.14f, 0.9f}, 0.04f);
    AddHeadLamps(body, HeadLamp, {0.12f, 0.08f, 0.06f});
    AddBrakeLamps(body, TailLamp, {0.12f, 0.06f, 0.04f});

    VehicleModel vehicle(Fleet::Quad);
    const NodeId chassis = vehicle.AddPart("chassis", vehicle.Frames(), {}, body, "Chassis");
    const MeshId wheel = vehicle.AddWheelMesh(Wheel(FrontHub.y, 0.28f));
    AddFourWheels(vehicle, FrontHub, wheel, RearHub, wheel);
    vehicle.AddPart("handlebars", chassis, Head, Handlebars(Head, Seat + Vec3(0.33f, 0.2f, 0.55f)));

    const Vec3 swingPivot(0, 0.34f, -0.2f);
    MeshBuilder axle;
    // A single axle joins both rear wheels and swings as one part about a point ahead of it,
    // whereas the loop below gives each front wheel an arm and pivot of its own.
    axle.Paint(Steel)
        .Cylinder(RearHub * Vec3(-1, 1, 1), RearHub, 0.04f, 6)
        .Beam(swingPivot, {0, RearHub.y, RearHub.z}, {0.2f, 0.08f});
    vehicle.AddPart("rear_axle", chassis, swingPivot, axle);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot(side * 0.15f, 0.36f, FrontHub.z);
        const MeshBuilder arm = MeshBuilder().Paint(Steel).Beam(pivot, FrontHub * Vec3(side, 1, 1), {0.14f, 0.04f});
        vehicle.AddPart(side < 0 ? "suspension_lf" : "suspension_rf", chassis, pivot, arm);
    }

    vehicle.AddPoint("seat_front", chassis, Seat, "FrontSeat");
    vehicle.AddPoint("seat_back", chassis, Seat + Vec3(0, 0.02f, -0.42f), "BackSeat");
    AddLampNodes(vehicle, chassis, HeadLamp, TailLamp);
    MeshBuilder hull;
    vehicle.AddHull(FirstColor(hull).BevelBox({0, 0.56f, 0.03f}, {1.2f, 0.5f, 1.95f}, 0.15f));
    return std::move(vehicle).Finish();
}

} // namespace Quarro::Sandbox::VehicleModels
