/*
 * Builds a car body, or a truck's cab, from a few measurements: it interpolates the outline
 * between the stations of a `CarShape`, lofts solids through it and adds the result to a
 * `VehicleModel`. `AddCarBody` runs the steps. Fixed pieces are drawn into one shared chassis
 * mesh, while doors, lids and bumpers become parts of their own. Neighbouring pieces fit because
 * they take their points from the same helpers, and positions are in the vehicle's coordinates
 * even for nodes under a parent.
 */
#include "sandbox/content/vehicles/CarBody.h"

#include "sandbox/content/vehicles/Fittings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Fittings::Symmetric;
using Station = CarShape::Station;

constexpr float ArchGap = 0.07f;
// Sills and doors share this value, so a door's lower edge starts where the sill ends.
constexpr float SillHeight = 0.1f;
/// How far the shoulder leans in, and over what height.
constexpr Vec2 Shoulder{0.08f, 0.12f};
constexpr float PanelGap = 0.008f;
constexpr float Pillar = 0.07f;
constexpr float SeatPitch = 0.9f;
/// Dark enough to hide the body colour that it is multiplied with, which spares a part a second material.
constexpr Color Unpainted = Rgb(0x303030);

Station StationAt(const CarShape& shape, float z)
{
    // Leaving the first and the last station out of the search keeps `ahead` between the second
    // and the last, so `behind` exists even for a `z` beyond an end. For the saloon at z = 0 the
    // search stops at 0.92 and the share is 1.9 / 2.82, about 0.67.
    const auto ahead =
        std::ranges::lower_bound(shape.Stations.begin() + 1, shape.Stations.end() - 1, z, {}, &Station::Z);
    const Station& behind = *(ahead - 1);
    const float share = Math::InverseLerp(behind.Z, ahead->Z, z);
    return {z, Math::Lerp(behind.HalfWidth, ahead->HalfWidth, share), Math::Lerp(behind.Top, ahead->Top, share)};
}

/// The lower edge of the body's side, which rises over the wheels.
float Underside(const CarShape& shape, float z)
{
    float height = shape.Floor;
    for (const Vec3& hub : {shape.FrontHub, shape.RearHub}) {
        // Pythagoras on the arch's circle: `room` is the squared height above the hub, and it is
        // not positive outside the arch. For the saloon, 0.3 from a hub gives 0.16 - 0.09 = 0.07,
        // so the edge is at about 0.33 + 0.26 = 0.59.
        const float room = Math::Square(hub.y + ArchGap) - Math::Square(z - hub.z);
        if (room > 0)
            height = std::max(height, hub.y + std::sqrt(room));
    }
    return height;
}

/// The right side's outline at `z`, from `bottom` up to the shoulder.
std::vector<Vec2> Flank(const CarShape& shape, float z, float bottom)
{
    const Station station = StationAt(shape, z);
    // The lower limits keep the four points in rising order where an arch leaves little height,
    // and they keep the clamp below valid. Over the saloon's front hub the bottom is 0.73 and the
    // top about 0.906, so the crease is at about 0.786 and the waist moves up from 0.49 to 0.74.
    const float crease = std::max(station.Top - Shoulder.y, bottom + 0.02f);
    const float waist = std::clamp(shape.Floor + 0.26f, bottom + 0.01f, crease - 0.005f);
    return {{station.HalfWidth - (waist - bottom) * 0.2f, bottom},
            {station.HalfWidth, waist},
            {station.HalfWidth, crease},
            {station.HalfWidth - Shoulder.x, std::max(station.Top, crease + 0.02f)}};
}

/// A solid from `rear` to `front`, with a cross-section wherever the shape bends.
void LoftAlong(MeshBuilder& mesh, const CarShape& shape, float rear, float front,
               const std::function<Ring(float)>& section)
{
    // Both ends are cuts themselves, so at least two rings reach the loft as long as `rear` is not
    // ahead of `front`.
    std::vector<float> cuts{rear, front};
    for (const Station& station : shape.Stations)
        cuts.push_back(station.Z);
    // The arch is curved and needs cuts of its own, closer together near its ends, where it is
    // steepest. Those at 1.01 lie just outside it, where the underside is back at the floor, so
    // the step down falls between 0.95 and 1.01.
    for (const Vec3& hub : {shape.FrontHub, shape.RearHub}) {
        for (const float share : {-1.01f, -0.95f, -0.7f, -0.27f, 0.27f, 0.7f, 0.95f, 1.01f})
            cuts.push_back(hub.z + share * (hub.y + ArchGap));
    }
    std::erase_if(cuts, [&](float z) { return z < rear || z > front; });
    std::ranges::sort(cuts);

    std::vector<Ring> rings;
    for (const float z : cuts)
        rings.push_back(section(z));
    mesh.Loft(rings);
}

/// The foot and the head of a pillar on the right side.
Vec3 OnBelt(const CarShape& shape, float z)
{
    const Station station = StationAt(shape, z);
    return {station.HalfWidth - Shoulder.x - Pillar / 2, station.Top, z};
}

// A `z` beyond the roof is pulled back to its edge, which makes the pillar or window lean: the
// saloon's front door edge at 0.92 lands at 0.36.
Vec3 OnRoof(const CarShape& shape, float z)
{
    return {shape.RoofHalfWidth, shape.RoofHeight - 0.07f, std::clamp(z, shape.RoofRear, shape.RoofFront)};
}

// Two lofts, one ahead of the doors and one behind them, leave the sides open between the first
// and the last door edge. `AddDoors` fills that gap.
void AddLowerBody(MeshBuilder& mesh, const CarShape& shape)
{
    const float tail = shape.Stations.front().Z;
    const float nose = shape.Stations.back().Z;
    const float cabinFront = shape.DoorEdges.front();
    const float cabinRear = shape.DoorEdges.back();
    const auto whole = [&](float z) { return Symmetric(Flank(shape, z, Underside(shape, z)), z); };
    LoftAlong(FirstColor(mesh), shape, cabinFront, nose, whole);
    LoftAlong(mesh, shape, tail, cabinRear, whole);

    const float side = StationAt(shape, cabinFront).HalfWidth - 0.04f;
    // The sill stops at the rear arch if that reaches ahead of the last door edge. The saloon's
    // arch begins at -1.36 + 0.4 = -0.96, ahead of the edge at -1.2, so the sill ends at -0.96.
    const float sillRear = std::max(cabinRear, shape.RearHub.z + shape.RearHub.y + ArchGap);
    Trim(mesh, Charcoal).BothSides([&] {
        mesh.BoxBetween({side - 0.12f, shape.Floor, sillRear}, {side, shape.Floor + SillHeight, cabinFront});
    });
    Trim(mesh, Black)
        .BoxBetween({0.1f - side, shape.Floor - 0.02f, sillRear}, {side - 0.1f, shape.Floor + 0.03f, cabinFront});
    const float inner = shape.FrontHub.x - 0.24f;
    const float wellTop = 2 * shape.FrontHub.y + ArchGap;
    mesh.BoxBetween({-inner, shape.Floor - 0.02f, cabinFront}, {inner, wellTop, shape.FrontHub.z + 0.45f});
    // A truck's cab ends ahead of its rear wheels and gets no rear well.
    if (shape.RearHub.z > tail)
        mesh.BoxBetween({-inner, shape.Floor - 0.02f, shape.RearHub.z - 0.45f},
                        {inner, wellTop, std::min(sillRear, cabinRear + 0.02f)});
}

void AddGreenhouse(MeshBuilder& mesh, const CarShape& shape)
{
    const Vec3 mirror(-1, 1, 1);
    const Vec3 cowl = OnBelt(shape, shape.DoorEdges.front() + 0.04f);
    const Vec3 deck = OnBelt(shape, shape.BackGlassFoot);
    const Vec3 front = OnRoof(shape, shape.RoofFront);
    const Vec3 rear = OnRoof(shape, shape.RoofRear);
    Glazing(mesh, VehicleMaterials::Windshield).Face({cowl, front, front * mirror, cowl * mirror}, Axis::Forward);
    Glazing(mesh, VehicleMaterials::BackGlass).Face({deck, rear, rear * mirror, deck * mirror}, Axis::Back);

    // `front.y` is 0.07 below the roof's height, so a crown of 0.07 reaches it exactly. Half a
    // pillar is added to the width to cover the pillars' heads.
    const auto roof = [&](float z, float crown) {
        const float half = shape.RoofHalfWidth + Pillar / 2;
        return Symmetric({{half, front.y - 0.025f}, {half, front.y + 0.015f}, {half - 0.14f, front.y + crown}}, z);
    };
    SecondColor(mesh).Loft({roof(rear.z - 0.05f, 0.02f), roof(rear.z + 0.2f, 0.07f), roof(front.z - 0.25f, 0.07f),
                            roof(front.z + 0.06f, 0.02f)});
    mesh.BothSides([&] {
        const float lastEdge = shape.DoorEdges.back();
        const Vec3 inward(-0.04f, 0, 0);
        const Vec3 outward(Pillar / 2, 0, 0);
        // Keeps the panel behind the doors at least 0.14 wide at the top. `Door` ends its glass by
        // the same rule, so the two must change together.
        const Vec3 head = OnRoof(shape, std::max(lastEdge, rear.z + 0.14f));
        FirstColor(mesh).Beam(cowl, front, {Pillar, Pillar});
        mesh.Extrude({OnBelt(shape, lastEdge) + outward, head + outward, rear + outward, deck + outward}, inward);
        for (std::size_t edge = 1; edge + 1 < shape.DoorEdges.size(); ++edge) {
            const Vec3 foot = OnBelt(shape, shape.DoorEdges[edge]);
            Trim(mesh, Black).Beam(foot, OnRoof(shape, foot.z), {0.1f, 0.05f});
            mesh.BoxBetween({foot.x - 0.04f, shape.Floor, foot.z - 0.04f}, foot + Vec3(0.03f, 0, 0.04f));
        }
    });
}

void AddInterior(VehicleModel& vehicle, MeshBuilder& mesh, const CarShape& shape)
{
    const Vec3 cowl = OnBelt(shape, shape.DoorEdges.front());
    Trim(mesh, Charcoal).BoxBetween({-cowl.x, cowl.y - 0.28f, shape.Seat.z + 0.6f}, cowl + Vec3(0, 0.01f, 0));
    mesh.BoxBetween({-cowl.x, shape.Floor, cowl.z - 0.02f}, cowl);
    mesh.BothSides([&] { Fittings::AddSeat(mesh, shape.Seat, 0.52f, shape.Upholstery); });
    Fittings::AddSteeringWheel(mesh, shape.Seat * Vec3(-1, 1, 1));
    vehicle.AddPoint("seat_front", vehicle.Frames(), shape.Seat, "FrontSeat");

    // More than two edges mean a second pair of doors, and with it a bench in the middle. The node
    // keeps the front seat's x, so it marks the right-hand place.
    if (shape.DoorEdges.size() > 2) {
        const Vec3 back = shape.Seat - Vec3(0, 0, SeatPitch);
        Fittings::AddSeat(mesh, {0, back.y, back.z}, 1.2f, shape.Upholstery);
        vehicle.AddPoint("seat_back", vehicle.Frames(), back, "BackSeat");
    }
}

/// The right-hand door between two edges.
MeshBuilder Door(const CarShape& shape, float front, float rear)
{
    const auto bottomAt = [&](float z) { return std::max(Underside(shape, z), shape.Floor + SillHeight); };
    MeshBuilder mesh;
    LoftAlong(FirstColor(mesh), shape, rear + PanelGap, front - PanelGap, [&](float z) {
        const std::vector<Vec2> flank = Flank(shape, z, bottomAt(z));
        Ring ring;
        for (const Vec2& point : flank)
            ring.emplace_back(point, z);
        const float lining = flank.back().x - Pillar;
        ring.insert(ring.end(), {{lining, flank.back().y, z}, {lining, flank.front().y, z}});
        return ring;
    });
    // Faces that look inwards lose the body colour. This runs before the handle, mirror and glass
    // are added, so it changes the panel alone.
    mesh.Edit([](MeshVertex& vertex) { vertex.Tint = vertex.Normal.x < -0.9f ? Unpainted : vertex.Tint; });

    const Station handle = StationAt(shape, rear + 0.2f);
    mesh.Paint(Unpainted).Box({handle.HalfWidth, handle.Top - 0.17f, handle.Z}, {0.05f, 0.035f, 0.17f});
    // Both values come from the same list, so comparing floats exactly works here. It holds for
    // the front door, which alone carries a mirror.
    if (front == shape.DoorEdges.front())
        mesh.Paint(Pure).BevelBox(OnBelt(shape, front - 0.2f) + Vec3(0.14f, 0.06f, 0), {0.2f, 0.12f, 0.08f}, 0.025f);

    const float rearHead = std::max(rear, shape.RoofRear + 0.14f);
    Glazing(mesh, VehicleMaterials::SideGlass);
    mesh.Face({OnBelt(shape, front), OnRoof(shape, front), OnRoof(shape, rearHead), OnBelt(shape, rear)}, Axis::Right);
    return mesh;
}

// Edges run from front to back, so two neighbours are a door's front and rear. The right door is
// built once and placed twice, scaled by -1 in x for the left.
void AddDoors(VehicleModel& vehicle, const CarShape& shape)
{
    for (std::size_t pair = 0; pair + 1 < shape.DoorEdges.size(); ++pair) {
        const MeshBuilder right = Door(shape, shape.DoorEdges[pair], shape.DoorEdges[pair + 1]);
        const Station hinge = StationAt(shape, shape.DoorEdges[pair]);
        for (const float side : {-1.0f, 1.0f}) {
            MeshBuilder door;
            {
                const auto mirrored = door.At({}, Vec3(0.0f), {side, 1, 1});
                door.Append(right);
            }
            // The first pair counts as front and any other as back, so names stay distinct for two
            // pairs at most: door_lf, door_rf, door_lb and door_rb.
            const std::string name = fmt::format("door_{}{}", side < 0 ? 'l' : 'r', pair == 0 ? 'f' : 'b');
            const std::string role = fmt::format("{}{}Door", side < 0 ? "Left" : "Right", pair == 0 ? "Front" : "Rear");
            vehicle.AddHingedPart(name, {side * (hinge.HalfWidth - 0.03f), hinge.Top - 0.3f, hinge.Z}, door, role);
        }
    }
}

/// A bonnet or a boot lid: a slightly domed panel over a dark opening in the body's top.
NodeId AddLid(VehicleModel& vehicle, MeshBuilder& chassis, const CarShape& shape, float hingeZ, float lipZ)
{
    // A bonnet's hinge is behind its lip and a boot's is ahead of it, so min and max put the ends
    // in the order that `LoftAlong` expects.
    const auto slab = [&](MeshBuilder& mesh, float margin, float thickness) {
        LoftAlong(mesh, shape, std::min(hingeZ, lipZ) + margin, std::max(hingeZ, lipZ) - margin, [&](float z) {
            const Vec2 edge = Flank(shape, z, Underside(shape, z)).back() - Vec2(0.1f + margin, 0);
            return Symmetric({edge, {edge.x - 0.16f, edge.y + thickness}}, z);
        });
    };
    // The opening is 0.05 smaller at its edges and 0.023 lower than the lid, so the closed lid
    // hides it.
    slab(Trim(chassis, Black), 0.05f, 0.012f);
    MeshBuilder lid;
    slab(FirstColor(lid), 0, 0.035f);

    // The direction from hinge to lip tells the two lids apart, so a caller must not swap these
    // arguments.
    const bool isBonnet = lipZ > hingeZ;
    const Vec3 hinge(0, StationAt(shape, hingeZ).Top, hingeZ);
    // Without a collider a lid's weight is at its hinge; the client's spring could not lift it otherwise.
    return vehicle.AddPart(isBonnet ? "bonnet" : "boot", vehicle.Frames(), hinge, lid, isBonnet ? "Bonnet" : "Boot");
}

/// `facing` is 1 for the nose and -1 for the tail.
void AddBumper(VehicleModel& vehicle, MeshBuilder& chassis, NodeId parent, const Station& end, float height,
               float facing)
{
    // The bumper is 0.36 deep with its centre 0.1 inside the body's end, so it stands out by 0.08.
    // The plate at 0.09 is just in front of it, but belongs to the chassis mesh and not to the
    // bumper.
    const Vec3 center(0, height, end.Z - facing * 0.1f);
    MeshBuilder bumper;
    bumper.Paint(Charcoal).BevelBox(center, {2 * end.HalfWidth + 0.16f, 0.2f, 0.36f}, 0.06f);
    vehicle.AddPart(facing > 0 ? "bumper_front" : "bumper_rear", parent, center, bumper,
                    facing > 0 ? "FrontBumper" : "RearBumper");
    Fittings::AddPlate(chassis, {0, height, end.Z + facing * 0.09f}, facing);
}

void AddNose(VehicleModel& vehicle, MeshBuilder& mesh, NodeId parent, const CarShape& shape)
{
    const Station& nose = shape.Stations.back();
    // On a low nose the top decides the lamps' height, on a high one the floor: the saloon takes
    // min(0.63, 0.68), the truck min(1.27, 1.0).
    const Vec3 lamp(nose.HalfWidth - 0.27f, std::min(nose.Top - 0.13f, shape.Floor + 0.45f), nose.Z - 0.03f);
    Fittings::AddHeadLamps(mesh, lamp, {0.28f, 0.13f, 0.1f});
    Fittings::AddFlashers(mesh, lamp + Vec3(0.2f, 0, -0.01f), {0.09f, 0.11f, 0.1f});
    Trim(mesh, Black)
        .BoxBetween({0.2f - lamp.x, lamp.y - 0.07f, nose.Z - 0.05f}, {lamp.x - 0.2f, nose.Top - 0.07f, nose.Z + 0.01f});
    for (float y = lamp.y - 0.03f; y < nose.Top - 0.09f; y += 0.06f)
        Trim(mesh, Silver).Box({0, y, nose.Z + 0.01f}, {2 * lamp.x - 0.44f, 0.018f, 0.02f});
    vehicle.AddPoint("headlights", parent, lamp, "HeadLights", {8, 0, 0});
    AddBumper(vehicle, mesh, parent, nose, shape.Floor + 0.11f, 1);
}

void AddTail(VehicleModel& vehicle, MeshBuilder& mesh, NodeId parent, const CarShape& shape)
{
    const Station& tail = shape.Stations.front();
    const Vec3 lamp(tail.HalfWidth - 0.31f, tail.Top - 0.15f, tail.Z + 0.03f);
    Fittings::AddBrakeLamps(mesh, lamp, {0.36f, 0.13f, 0.1f});
    Fittings::AddFlashers(mesh, lamp + Vec3(0.24f, 0, 0), {0.1f, 0.13f, 0.1f});
    vehicle.AddPoint("taillights", parent, lamp, "TailLights");
    AddBumper(vehicle, mesh, parent, tail, shape.Floor + 0.15f, -1);

    const Vec3 outlet(0.45f, shape.Floor + 0.02f, tail.Z - 0.08f);
    const NodeId exhaust = vehicle.AddPoint("exhaust", parent, outlet, "Exhaust");
    vehicle.AddPart("exhaust_ok", exhaust, outlet,
                    MeshBuilder().Paint(Silver).Cylinder(outlet, outlet + Vec3(0, 0, 0.4f), 0.04f, 6), "ExhaustGood");

    const NodeId boot = AddLid(vehicle, mesh, shape, shape.BackGlassFoot - 0.04f, tail.Z + 0.04f);
    // The 0.035 repeats the lid's thickness from `AddLid` and puts the mount on the panel's upper
    // side; the bonnet's mount in `AddMounts` does the same.
    vehicle.AddPoint("ug_spoiler", boot, {0, StationAt(shape, tail.Z + 0.25f).Top + 0.035f, tail.Z + 0.25f},
                     "SpoilerUpgrade");
}

void AddMounts(VehicleModel& vehicle, NodeId chassis, NodeId bonnet, const CarShape& shape)
{
    const Station middle = StationAt(shape, (shape.FrontHub.z + shape.RearHub.z) / 2);
    vehicle.AddPoint("ug_bonnet", bonnet, {0, StationAt(shape, shape.FrontHub.z).Top + 0.035f, shape.FrontHub.z},
                     "BonnetUpgrade");
    vehicle.AddPoint("ug_roof", chassis, {0, shape.RoofHeight, (shape.RoofFront + shape.RoofRear) / 2}, "RoofUpgrade");
    vehicle.AddPoint("ug_wing_left", chassis, {-middle.HalfWidth, shape.Floor, middle.Z}, "WingLeftUpgrade");
    vehicle.AddPoint("ug_wing_right", chassis, {middle.HalfWidth, shape.Floor, middle.Z}, "WingRightUpgrade");
}

/// The lower hull lifts at both ends and stays clear of kerbs.
void AddHulls(VehicleModel& vehicle, const CarShape& shape)
{
    // A low car's hull starts above its floor, the saloon's at 0.3 instead of 0.23, while the
    // truck's cab keeps its 0.55.
    const float bottom = std::max(shape.Floor, 0.3f);
    std::vector<Ring> rings;
    for (const Station& station : shape.Stations) {
        // Compares addresses, so `station` must stay a reference; a copy would match neither end.
        const bool isEnd = &station == &shape.Stations.front() || &station == &shape.Stations.back();
        rings.push_back(Symmetric(
            {{station.HalfWidth, bottom + (isEnd ? 0.08f : 0.0f)}, {station.HalfWidth, station.Top}}, station.Z));
    }
    MeshBuilder lower;
    vehicle.AddHull(FirstColor(lower).Loft(rings));

    const Vec3 cowl = OnBelt(shape, shape.DoorEdges.front());
    const Vec2 foot(2 * cowl.x, cowl.z - shape.BackGlassFoot);
    const Vec2 roof(2 * shape.RoofHalfWidth, shape.RoofFront - shape.RoofRear);
    // The upper hull starts 0.02 below the belt, so that it overlaps the lower one. For the saloon
    // the foot is 2.54 long around z = -0.35 and the roof 1.52 long around -0.4, so the top shifts
    // by -0.05.
    const Vec3 base(0, cowl.y - 0.02f, cowl.z - foot.y / 2);
    const Vec2 shift(0, shape.RoofFront - roof.y / 2 - base.z);
    vehicle.AddHull(MeshBuilder().Paint(Slate).Taper(base, foot, roof, shape.RoofHeight - base.y, shift));
}

} // namespace

void AddCarBody(VehicleModel& vehicle, const CarShape& shape, MeshBuilder chassis)
{
    const NodeId mount = vehicle.AddPoint("chassis", vehicle.Frames(), {0, shape.Floor, 0}, "Chassis");
    AddLowerBody(chassis, shape);
    AddGreenhouse(chassis, shape);
    AddInterior(vehicle, chassis, shape);
    AddNose(vehicle, chassis, mount, shape);
    if (shape.HasBoot)
        AddTail(vehicle, chassis, mount, shape);
    const NodeId bonnet =
        AddLid(vehicle, chassis, shape, shape.DoorEdges.front() + 0.1f, shape.Stations.back().Z - 0.04f);
    // The calls above draw into `chassis`, even `AddLid` with its dark opening, so the mesh
    // becomes a part once they are done. The steps below need the vehicle and the shape, not this
    // mesh.
    vehicle.AddPart("body", mount, {}, chassis);

    AddDoors(vehicle, shape);
    AddMounts(vehicle, mount, bonnet, shape);
    AddHulls(vehicle, shape);
}

} // namespace Quarro::Sandbox
