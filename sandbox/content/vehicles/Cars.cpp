/*
 * Builds the finished models of four vehicles from plain measurements. The saloon and the sports
 * car describe a `CarShape` and go through `Car`; the truck uses `AddCarBody` for its cab and adds
 * its own frame, and the trailer is built without a shape. Meshes, hulls, wheels and mounts are
 * collected in a `VehicleModel`, which `Finish` turns into the result as the last step. Truck and
 * trailer must fit each other, so their coupling heights are set side by side.
 */
#include "sandbox/content/kit/Lettering.h"
#include "sandbox/content/vehicles/CarBody.h"
#include "sandbox/content/vehicles/Fittings.h"
#include "sandbox/content/vehicles/Models.h"

namespace Quarro::Sandbox::VehicleModels {

namespace {

using namespace Palette;
using namespace Fittings;

constexpr float TruckWheelRadius = 0.5f;
/// The saddle is higher than the trailer's pin, so that coupling lifts the trailer's legs off the ground.
constexpr float SaddleHeight = 1.3f;
// Coupling raises the pin by 0.22. With the trailer turning about its axle at z = -2.7 and the pin
// at 3.5, the legs at 1.5 rise by about 0.22 * 4.2 / 6.2 = 0.15.
constexpr float PinHeight = 1.08f;

Model Car(const FleetVehicle& entry, const CarShape& shape, float tyreWidth, MeshBuilder details)
{
    VehicleModel vehicle(entry);
    AddCarBody(vehicle, shape, std::move(details));
    // One wheel mesh serves both axles and takes its radius from the front hub's height, so the
    // rear hub must have the same height.
    const MeshId wheel = vehicle.AddWheelMesh(Wheel(shape.FrontHub.y, tyreWidth));
    AddFourWheels(vehicle, shape.FrontHub, wheel, shape.RearHub, wheel);
    return std::move(vehicle).Finish();
}

/// The bar across the back of a truck or a trailer, with its lamps and plate.
void AddRearBar(VehicleModel& vehicle, MeshBuilder& mesh, float z)
{
    const Vec3 lamp(0.85f, 0.75f, z - 0.03f);
    Trim(mesh, Charcoal).Box({0, lamp.y, z + 0.05f}, {2.2f, 0.24f, 0.14f});
    AddBrakeLamps(mesh, lamp, {0.32f, 0.14f, 0.04f});
    AddFlashers(mesh, lamp - Vec3(0.26f, 0, 0), {0.14f, 0.14f, 0.04f});
    AddPlate(mesh, {0, lamp.y, z - 0.03f}, -1);
    vehicle.AddPoint("taillights", vehicle.Frames(), lamp, "TailLights");
}

void AddRearAxle(MeshBuilder& mesh, Vec3 hub)
{
    Trim(mesh, Black).Cylinder(hub * Vec3(-1, 1, 1), hub, 0.12f, 6);
    mesh.BothSides([&] { AddMudguard(mesh, hub, hub.y + 0.1f, 0.58f, -85, 70); });
}

} // namespace

Model Saloon()
{
    // Stations rise in z from tail to nose, while door edges fall from front to back; the
    // interpolation and the doors rely on this. Three edges give four doors and a back seat, which
    // lands at z = 0.05 - 0.9 = -0.85.
    const CarShape shape{
        .Stations = {{-2.2f, 0.8f, 0.9f},
                     {-1.9f, 0.88f, 0.97f},
                     {0.92f, 0.89f, 0.95f},
                     {1.9f, 0.86f, 0.86f},
                     {2.2f, 0.78f, 0.76f}},
        .Floor = 0.23f,
        .FrontHub = {0.77f, 0.33f, 1.4f},
        .RearHub = {0.77f, 0.33f, -1.36f},
        .DoorEdges = {0.92f, -0.26f, -1.2f},
        .BackGlassFoot = -1.62f,
        .RoofFront = 0.36f,
        .RoofRear = -1.16f,
        .RoofHeight = 1.48f,
        .RoofHalfWidth = 0.63f,
        .Seat = {0.4f, 0.65f, 0.05f},
        .Upholstery = Wood,
    };
    return Car(Fleet::Saloon, shape, 0.23f, {});
}

Model Sports()
{
    // Two door edges give one pair of doors and no back seat.
    const CarShape shape{
        .Stations = {{-2.1f, 0.86f, 0.86f},
                     {-1.35f, 0.97f, 0.92f},
                     {-0.3f, 0.92f, 0.84f},
                     {0.55f, 0.92f, 0.84f},
                     {1.35f, 0.95f, 0.83f},
                     {1.85f, 0.9f, 0.72f},
                     {2.2f, 0.76f, 0.57f}},
        .Floor = 0.16f,
        .FrontHub = {0.8f, 0.33f, 1.3f},
        .RearHub = {0.82f, 0.33f, -1.3f},
        .DoorEdges = {0.62f, -0.72f},
        .BackGlassFoot = -1.62f,
        .RoofFront = -0.08f,
        .RoofRear = -0.76f,
        .RoofHeight = 1.31f,
        .RoofHalfWidth = 0.6f,
        .Seat = {0.38f, 0.54f, -0.25f},
        .Upholstery = Black,
    };
    MeshBuilder details;
    details.BothSides([&] {
        AddProfile(Trim(details, Black), {{-0.76f, 0.36f}, {-0.76f, 0.7f}, {-0.92f, 0.7f}, {-0.84f, 0.36f}}, 0.06f,
                   0.925f);
    });
    // A lip at the tail. Its foot at 0.8 is sunk into the body, whose top is at 0.86 there, and
    // its upper edge is moved back by 0.12 to z = -2.18.
    FirstColor(details).Taper({0, 0.8f, -2.06f}, {1.5f, 0.14f}, {1.56f, 0.03f}, 0.16f, {0, -0.12f});
    return Car(Fleet::Sports, shape, 0.3f, details);
}

Model Truck()
{
    constexpr float Tail = -2.75f;
    // Describes the cab alone, which ends at z = -0.2; the rear hub lies far behind it. Without a
    // boot `AddTail` is skipped, so the `taillights` node comes from `AddRearBar` instead.
    const CarShape shape{
        .Stations = {{-0.2f, 1.08f, 1.62f}, {1.4f, 1.08f, 1.6f}, {2.6f, 1.02f, 1.5f}, {2.85f, 0.92f, 1.4f}},
        .Floor = 0.55f,
        .FrontHub = {0.92f, TruckWheelRadius, 2.02f},
        .RearHub = {0.86f, TruckWheelRadius, -1.85f},
        .DoorEdges = {1.38f, 0.15f},
        .BackGlassFoot = -0.16f,
        .RoofFront = 1.1f,
        .RoofRear = -0.14f,
        .RoofHeight = 2.3f,
        .RoofHalfWidth = 0.9f,
        .Seat = {0.5f, 1.32f, 0.55f},
        .Upholstery = Slate,
        .HasBoot = false,
    };
    VehicleModel vehicle(Fleet::Truck);
    MeshBuilder frame;
    Trim(frame, Charcoal)
        .BoxBetween({-0.5f, 0.62f, Tail}, {0.5f, 0.98f, 0})
        .BoxBetween({-0.95f, 0.6f, 0.15f}, {0.95f, 0.94f, 1.38f});
    // The saddle ends at 0.98 + 0.3 = 1.28, just below `SaddleHeight`, and shares z = -1.7 with
    // the `misc_a` node, so these must move together.
    frame.Paint(Black).Lathe({0, 0.98f, -1.7f}, {{0.3f, 0}, {0.3f, 0.16f}, {0.5f, 0.2f}, {0.5f, 0.3f}}, 10);
    frame.BothSides([&] {
        Trim(frame, Silver).Cylinder({0.8f, 0.68f, -1.15f}, {0.8f, 0.68f, -0.26f}, 0.3f, 10);
        frame.Cylinder({0.9f, 0.9f, -0.36f}, {0.9f, 2.2f, -0.36f}, 0.12f)
            .Cylinder({0.9f, 2.2f, -0.36f}, {0.9f, 2.95f, -0.36f}, 0.07f);
        frame.Box({1.02f, 0.4f, 0.76f}, {0.3f, 0.05f, 0.9f});
        frame.Paint(Orange).Box({0.45f, 2.32f, 0.92f}, {0.12f, 0.07f, 0.1f});
    });
    AddProfile(FirstColor(frame), {{0.75f, 2.28f}, {0.1f, 2.85f}, {-0.18f, 2.9f}, {-0.18f, 2.28f}}, 1.5f);
    AddRearAxle(frame, shape.RearHub);
    AddRearBar(vehicle, frame, Tail);
    // The frame is passed by value, so whatever belongs to it must be drawn before this call.
    AddCarBody(vehicle, shape, frame);

    AddFourWheels(vehicle, shape.FrontHub, vehicle.AddWheelMesh(Wheel(TruckWheelRadius, 0.32f)), shape.RearHub,
                  vehicle.AddWheelMesh(Wheel(TruckWheelRadius, 0.52f)));
    vehicle.AddPoint("misc_a", vehicle.Frames(), {0, SaddleHeight, -1.7f}, "Misc");
    // The hulls from `AddCarBody` end with the cab; this one covers the frame behind it.
    vehicle.AddHull(MeshBuilder().Paint(Charcoal).BoxBetween({-1.05f, 0.5f, Tail}, {1.05f, 1, -0.2f}));
    return std::move(vehicle).Finish();
}

Model Trailer()
{
    constexpr Vec3 Min{-1.2f, PinHeight + 0.06f, -4.3f};
    constexpr Vec3 Max{1.2f, 3.7f, 4.3f};
    constexpr Vec3 Axle{0.88f, TruckWheelRadius, -2.7f};
    constexpr Vec3 Leg{0.8f, 0.16f, 1.5f};
    VehicleModel vehicle(Fleet::Trailer);

    MeshBuilder mesh;
    FirstColor(mesh).BoxBetween(Min, Max);
    // Added while the mesh is still the plain box, which keeps trim and lettering out of the hull.
    vehicle.AddHull(mesh);
    mesh.BothSides([&] {
        SecondColor(mesh).BoxBetween({Max.x, 1.5f, Min.z}, {Max.x + 0.015f, 1.9f, Max.z});
        for (const float y : {Min.y + 0.05f, Max.y - 0.04f})
            Trim(mesh, Steel).Box({Max.x - 0.03f, y, 0}, {0.1f, 0.12f, 2 * Max.z + 0.04f});
        for (const float z : {Min.z + 0.03f, Max.z - 0.03f})
            mesh.BoxBetween({Max.x - 0.08f, Min.y, z - 0.05f}, {Max.x + 0.025f, Max.y, z + 0.05f});
        mesh.BoxBetween({0.25f, Min.y, Min.z - 0.04f}, {0.3f, Max.y, Min.z})
            .BoxBetween({0, Min.y, Min.z - 0.01f}, {0.015f, Max.y, Min.z});
        Trim(mesh, Charcoal).Beam(Leg, {Leg.x, Min.y, Leg.z}, {0.13f, 0.13f});
        mesh.BoxBetween({0.3f, 0.8f, Min.z}, {0.5f, Min.y, Leg.z});
    });
    // The text is turned towards each side; mirroring it with `BothSides` would reverse the
    // letters on one of them.
    for (const float yaw : {90.0f, 270.0f}) {
        const auto side = mesh.At({}, Vec3(0, yaw, 0));
        WriteLettering(SecondColor(mesh), "HARBOUR LINE", {0, 2.75f, -Max.x - 0.015f}, 0.62f);
    }
    AddRearAxle(mesh, Axle);
    AddRearBar(vehicle, mesh, Min.z);
    vehicle.AddPart("chassis", vehicle.Frames(), {}, mesh, "Chassis");

    // The legs take the place of a front axle, as small steel wheels of radius 0.16 whose hubs are
    // 0.16 high.
    AddFourWheels(vehicle, Leg, vehicle.AddWheelMesh(Wheel(Leg.y, 0.2f, Steel)), Axle,
                  vehicle.AddWheelMesh(Wheel(TruckWheelRadius, 0.52f)));
    vehicle.AddPoint("hookup", vehicle.Frames(), {0, PinHeight, 3.5f}, "Hookup");
    vehicle.AddHull(MeshBuilder().Paint(Charcoal).BoxBetween({-1.1f, 0.5f, Min.z}, {1.1f, Min.y, -2}));
    return std::move(vehicle).Finish();
}

} // namespace Quarro::Sandbox::VehicleModels
