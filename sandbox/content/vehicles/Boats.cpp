/*
 * Builds three boats, each from a list of cross-sections that runs from stern to bow.
 * `AddBoatHull` lofts the visible shell from that list and derives the colliders from the same
 * frames, so the two follow one shape. The builders then add fittings, screws, seats, an anchor
 * point and, where the raised parts need them, extra colliders. Frames must be in order of rising
 * z, since the code takes the first as the stern and the last as the stem.
 */
#include "sandbox/content/kit/Components.h"
#include "sandbox/content/vehicles/Fittings.h"
#include "sandbox/content/vehicles/Models.h"

#include <algorithm>

namespace Quarro::Sandbox::VehicleModels {

namespace {

using namespace Palette;
using namespace Fittings;

/// A hull's cross-section. `Deck` is the height of the floor inside it, which may lie level with its edge.
struct Frame {
    // The builders fill the frames by position, so the order of these fields must match their
    // lists and the return in `FrameAt`.
    float Z;
    float HalfBeam;
    float Keel;
    float Sheer;
    float Deck;
};

// Interpolates a cross-section at any z between the listed ones.
Frame FrameAt(const std::vector<Frame>& frames, float z)
{
    // The search skips the first frame and falls back on the last, so there is always a frame
    // behind the one found. That takes at least two frames. In the Reefer, z = -2.26 finds the
    // frame at -1 and blends it with the one at -4.2, about 0.6 of the way along.
    const auto ahead =
        std::find_if(frames.begin() + 1, frames.end() - 1, [z](const Frame& frame) { return frame.Z >= z; });
    const Frame& astern = *std::prev(ahead);
    const auto between = [&](float Frame::* figure) {
        return Math::Lerp(astern.*figure, *ahead.*figure, Math::InverseLerp(astern.Z, ahead->Z, z));
    };
    return {z, between(&Frame::HalfBeam), between(&Frame::Keel), between(&Frame::Sheer), between(&Frame::Deck)};
}

// The chine is the corner between bottom and side. Shell and colliders both take it from here,
// which keeps them aligned. A half-beam of 1.4 with the keel at -0.5 and the sheer at 1.0 gives
// (1.12, 0.13).
Vec2 ChineOf(const Frame& frame)
{
    return {frame.HalfBeam * 0.8f, Math::Lerp(frame.Keel, frame.Sheer, 0.42f)};
}

/// Colliders on whose top one can stand. The client weighs a boat by them, so they are solid at both ends and hollow
/// amidships: the more of its mass lies at the ends, the better a boat carves a turn instead of spinning out of it.
void AddBoatColliders(VehicleModel& vehicle, const std::vector<Frame>& frames)
{
    constexpr float SolidShare = 0.22f;
    constexpr float Plank = 0.08f;
    // The stern's deck height serves for the whole length, so these colliders ignore a deck that
    // rises towards the bow. Builders with raised parts add their own hulls for them.
    const float deck = frames.front().Deck;
    // The solid ends each take 22 percent of the length. The Reefer reaches from -4.2 to 4.6, so
    // its hollow part lies between about -2.26 and 2.66.
    const Frame aft = FrameAt(frames, Math::Lerp(frames.front().Z, frames.back().Z, SolidShare));
    const Frame fore = FrameAt(frames, Math::Lerp(frames.back().Z, frames.front().Z, SolidShare));

    const auto section = [&](const Frame& frame) {
        const Vec2 chine = ChineOf(frame);
        // Near the bow the chine can rise above the deck, and the upper edge must stay above it to
        // keep the outline in order. At the Reefer's stem the chine is at 1.02 and the deck at
        // 0.55, so the edge goes to 1.04.
        return Symmetric({{0.01f, frame.Keel}, chine, {frame.HalfBeam, std::max(deck, chine.y + 0.02f)}}, frame.Z);
    };
    const auto addLoft = [&](const std::vector<Ring>& rings) {
        MeshBuilder solid;
        vehicle.AddHull(FirstColor(solid).Loft(rings));
    };
    addLoft({section(frames.front()), section(aft)});
    addLoft({section(fore), section(frames.back())});

    std::vector<Ring> planking;
    // The section halfway along lets the deck slab follow a hull that is broader in the middle
    // than at its ends.
    for (const Frame& frame : {aft, FrameAt(frames, (aft.Z + fore.Z) / 2), fore})
        planking.push_back(Symmetric({{frame.HalfBeam, deck - Plank}, {frame.HalfBeam, deck}}, frame.Z));
    addLoft(planking);

    // The side walls are straight boxes, so they are placed by the narrower of the two ends and do
    // not stick out there. `x` is the left face of each wall, hence the plank's width is
    // subtracted on the right only.
    const float chine = std::min(ChineOf(aft).x, ChineOf(fore).x);
    for (const float x : {-chine, chine - Plank}) {
        MeshBuilder side;
        vehicle.AddHull(FirstColor(side).BoxBetween({x, aft.Keel, aft.Z}, {x + Plank, deck, fore.Z}));
    }
}

/// Adds the hull from the transom to the stem, with its colliders.
void AddBoatHull(VehicleModel& vehicle, MeshBuilder& mesh, const std::vector<Frame>& frames, Color deck)
{
    std::vector<Ring> bottom;
    std::vector<Ring> topsides;
    std::vector<Ring> floor;
    for (const Frame& frame : frames) {
        // Close to the stem the hull is thinner than two walls. Limiting the wall to half the
        // half-beam keeps the inner face on its own side: a half-beam of 0.05 gives 0.025, where
        // 0.14 would cross the centre line.
        const float wall = std::min(0.14f, frame.HalfBeam * 0.5f);
        const Vec2 chine = ChineOf(frame);
        const Vec2 strake(frame.HalfBeam * 0.97f, frame.Sheer - 0.2f);
        const Vec2 inside(frame.HalfBeam - wall, frame.Deck);
        // Finds how wide the side is at deck height, between chine and strake, and stops the floor
        // in the middle of the wall so that no gap shows. At the Reefer's stern this is 1.27 -
        // 0.07 = 1.20.
        const float deckEdge =
            Math::Lerp(chine.x, strake.x, Math::InverseLerp(chine.y, strake.y, frame.Deck)) - wall / 2;
        // The outline goes up the outside from the keel to the strake and back down the inside,
        // which gives the shell its thickness. The last point stays below the floor's underside,
        // and also below the strake where the deck is higher than that, as on the Reefer from z =
        // 2 on.
        bottom.push_back(Symmetric({{0.01f, frame.Keel},
                                    chine,
                                    strake,
                                    {inside.x, strake.y},
                                    {chine.x - wall, std::min(frame.Deck - 0.03f, strake.y - 0.01f)}},
                                   frame.Z));
        // These rings describe the right side only and are not symmetric, so they are lofted
        // inside `BothSides`. The rim stands out 0.03 beyond the beam.
        topsides.push_back({{strake, frame.Z},
                            {frame.HalfBeam + 0.03f, frame.Sheer, frame.Z},
                            {inside.x, frame.Sheer, frame.Z},
                            {inside.x, strake.y, frame.Z}});
        floor.push_back(Symmetric({{deckEdge, frame.Deck - 0.03f}, {deckEdge, frame.Deck}}, frame.Z));
    }
    FirstColor(mesh).Loft(bottom);
    SecondColor(mesh).BothSides([&] { mesh.Loft(topsides); });
    const Frame& stern = frames.front();
    // The transom closes the open stern. It starts 0.1 below the deck, so that no slit is left
    // above the floor.
    mesh.BoxBetween({-stern.HalfBeam * 0.85f, stern.Deck - 0.1f, stern.Z - 0.01f},
                    {stern.HalfBeam * 0.85f, stern.Sheer, stern.Z + 0.14f});
    Trim(mesh, deck).Loft(floor);
    AddBoatColliders(vehicle, frames);
}

/// Holds a boat where it lies, from a point at its bow, while nobody drives it.
void AddAnchor(VehicleModel& vehicle, Vec3 bow)
{
    vehicle.AddComponent({{"type", "Anchor"}, {"localAnchorPoint", JsonOf(bow)}});
}

// Seat and steering wheel are both placed from the same point, so they move together.
void AddHelm(MeshBuilder& mesh, Vec3 seat, Color upholstery)
{
    AddSeat(mesh, seat, 0.55f, upholstery);
    AddSteeringWheel(mesh, seat);
}

/// The client hides the still screw and spins the other.
void AddScrew(VehicleModel& vehicle, NodeId rudder, Vec3 hub, const std::string& still, const std::string& spinning)
{
    MeshBuilder screw;
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        // Both results must stay in named variables: the placement lasts as long as they live. The
        // blade is drawn at the origin, pitched by 30 degrees, then turned about the hub.
        const auto turned = screw.At(hub, Vec3(0, 0, angle));
        const auto pitched = screw.At({}, Vec3(0, 30, 0));
        screw.Paint(Yellow).Taper({}, {0.05f, 0.02f}, {0.13f, 0.02f}, 0.17f);
    }
    vehicle.AddPart(still, rudder, hub, screw);
    vehicle.AddPart(spinning, rudder, hub, screw);
}

// Open at the back. The walls reach up to the sill, and posts and panes fill the space from there
// to the eaves.
void AddWheelhouse(MeshBuilder& mesh, float deck)
{
    constexpr float Half = 0.95f;
    constexpr float Front = 1.9f;
    constexpr float Back = -0.3f;
    constexpr float Sill = 1.45f;
    constexpr float Eaves = 2.6f;
    SecondColor(mesh).BoxBetween({-Half, deck, Front - 0.5f}, {Half, Sill, Front});
    mesh.BothSides([&] {
        SecondColor(mesh).BoxBetween({Half - 0.08f, deck, Back}, {Half, Sill, Front - 0.5f});
        for (const float z : {Back + 0.05f, 0.8f, Front - 0.05f})
            mesh.Beam({Half - 0.04f, Sill, z}, {Half - 0.04f, Eaves, z}, {0.09f, 0.1f});
        Glazing(mesh, VehicleMaterials::SideGlass)
            .Panel({Half - 0.04f, (Sill + Eaves) / 2, 0.8f}, {0, 0, 1.1f}, {0, (Eaves - Sill) / 2, 0});
        Trim(mesh, Orange).Cylinder({Half, 1.1f, 0.4f}, {Half + 0.08f, 1.1f, 0.4f}, 0.3f);
        // The white disc stands out 0.01 further than the orange one, as it would otherwise vanish
        // inside it and leave no ring.
        Trim(mesh, White).Cylinder({Half, 1.1f, 0.4f}, {Half + 0.09f, 1.1f, 0.4f}, 0.16f);
    });
    Glazing(mesh, VehicleMaterials::Windshield)
        .Panel({0, (Sill + Eaves) / 2, Front - 0.04f}, {-Half, 0, 0}, {0, (Eaves - Sill) / 2, 0});
    FirstColor(mesh).BevelBox({0, Eaves + 0.06f, 0.7f}, {2.3f, 0.16f, 2.9f}, 0.05f);
    Trim(mesh, Wood)
        .Cylinder({0, Eaves, 0}, {0, 4.6f, 0}, 0.06f, 6)
        .Cylinder({0, 2.9f, 0}, {0, 3.7f, -2.6f}, 0.045f, 6);
    mesh.Box({0, 4, 0}, {1.1f, 0.06f, 0.06f});
}

} // namespace

// The frames at 1.9 and 2 are only 0.1 apart while the deck climbs from 0.55 to 1.08, which forms
// the step up to the foredeck.
Model Reefer()
{
    constexpr float Deck = 0.55f;
    constexpr Vec3 Seat{-0.35f, Deck + 0.55f, 0.75f};
    VehicleModel vehicle(Fleet::Reefer);
    const NodeId body = vehicle.AddPoint("boat_hi", vehicle.Frames(), {}, "Chassis");

    MeshBuilder mesh;
    AddBoatHull(vehicle, mesh,
                {{-4.2f, 1.4f, -0.5f, 1.0f, Deck},
                 {-1, 1.65f, -0.7f, 1.0f, Deck},
                 {1.9f, 1.5f, -0.7f, 1.15f, Deck},
                 {2, 1.48f, -0.7f, 1.16f, 1.08f},
                 {3.4f, 0.95f, -0.5f, 1.38f, 1.3f},
                 {4.6f, 0.05f, 0.6f, 1.6f, 1.52f}},
                Wood);
    AddWheelhouse(mesh, Deck);
    AddHelm(mesh, Seat, Navy);
    Trim(mesh, Steel).Box(Seat - Vec3(0, 0.45f, 0), {0.15f, 0.2f, 0.15f});
    Trim(mesh, DarkWood)
        .Box({0, Deck + 0.2f, -3.5f}, {2, 0.4f, 0.6f})
        .Paint(Teal)
        .Box({0.9f, Deck + 0.2f, -1.2f}, {0.6f, 0.4f, 0.9f});
    mesh.Paint(Black).BothSides([&] {
        for (const float z : {-2.6f, -1.2f, 0.2f})
            mesh.Cylinder({1.5f, 0.55f, z}, {1.7f, 0.5f, z}, 0.26f);
    });
    vehicle.AddPart("body", body, {}, mesh);

    vehicle.AddPoint("seat_front", body, Seat, "FrontSeat");
    vehicle.AddPoint("seat_back", body, {0.4f, Deck + 0.6f, -3.4f}, "BackSeat");
    // Gives the front of the wheelhouse and the raised foredeck something solid, as the hull's own
    // colliders follow the low deck at the stern.
    vehicle.AddHull(MeshBuilder().Paint(White).BoxBetween({-0.95f, Deck, 1.45f}, {0.95f, 1.6f, 3.2f}));
    AddAnchor(vehicle, {0, 1.5f, 4.4f});
    return std::move(vehicle).Finish();
}

// An open boat with an inflated tube round its shell and two outboard motors that steer with their
// screws.
Model Dinghy()
{
    constexpr float Deck = 0.24f;
    constexpr float Stern = -2.0f;
    constexpr Vec3 Seat{0, Deck + 0.42f, -0.35f};
    VehicleModel vehicle(Fleet::Dinghy);
    const NodeId body = vehicle.AddPoint("boat_hi", vehicle.Frames(), {}, "Chassis");

    MeshBuilder mesh;
    AddBoatHull(
        vehicle, mesh,
        {{Stern, 0.85f, -0.25f, 0.5f, Deck}, {0.9f, 0.85f, -0.25f, 0.5f, Deck}, {2.2f, 0.2f, 0.1f, 0.6f, 0.42f}},
        Slate);
    FirstColor(mesh).Smooth(true).BothSides([&] {
        const auto tube = [](Vec3 center, float radius, float yaw) {
            return Ellipse(center, Math::FromEuler(0, yaw, 0) * Vec3(radius, 0, 0), {0, radius, 0}, 8);
        };
        // The rings turn with the curve of the tube. The last one lies at x = 0 with a yaw of -90
        // degrees, flat in the centre plane, so the right half meets its mirror image there
        // without a gap.
        mesh.Loft({tube({0.85f, 0.38f, Stern - 0.55f}, 0.06f, 0), tube({0.85f, 0.38f, Stern - 0.15f}, 0.27f, 0),
                   tube({0.85f, 0.4f, 0.9f}, 0.27f, -10), tube({0.55f, 0.48f, 1.85f}, 0.26f, -38),
                   tube({0, 0.55f, 2.25f}, 0.26f, -90)});
    });
    // Smoothing stays on until it is switched off, so it has to be reset before the flat-sided
    // console.
    SecondColor(mesh.Smooth(false)).Taper({0, Deck, 0.48f}, {0.6f, 0.4f}, {0.55f, 0.35f}, 0.62f, {0, -0.1f});
    AddHelm(mesh, Seat, Charcoal);
    AddSeat(mesh, Seat - Vec3(0, 0, 1), 1.1f, Charcoal);
    vehicle.AddPart("body", body, {}, mesh);

    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot(side * 0.28f, 0.5f, Stern - 0.1f);
        MeshBuilder outboard;
        outboard.Paint(Black).BevelBox(pivot + Vec3(0, 0.25f, -0.12f), {0.34f, 0.4f, 0.52f}, 0.08f);
        // The leg is 1 high and begins 0.9 below the pivot, so its top ends 0.1 above the pivot,
        // inside the cowl.
        outboard.Paint(Steel).Taper(pivot - Vec3(0, 0.9f, 0.12f), {0.06f, 0.18f}, {0.14f, 0.24f}, 1);
        const NodeId rudder =
            vehicle.AddPart(side > 0 ? "boat_rearflap_right" : "boat_rearflap_left", body, pivot, outboard);
        const std::string number = side > 0 ? "" : "2";
        // The screw is a child of the motor's node and swings with it. The right side has no
        // suffix and the left has "2".
        AddScrew(vehicle, rudder, pivot - Vec3(0, 0.78f, 0.27f), "static_prop" + number, "moving_prop" + number);
    }
    vehicle.AddPoint("seat_front", body, Seat, "FrontSeat");
    vehicle.AddPoint("seat_back", body, Seat - Vec3(0, 0, 1), "BackSeat");
    AddAnchor(vehicle, {0, 0.55f, 2.0f});
    return std::move(vehicle).Finish();
}

// The decked speedboat. Its rudders hang directly from `Frames()` rather than from the body node,
// unlike the Dinghy's motors.
Model Jetmax()
{
    constexpr float Deck = 0.35f;
    constexpr float Stern = -4.5f;
    constexpr Vec3 Seat{-0.48f, Deck + 0.42f, -1.7f};
    VehicleModel vehicle(Fleet::Jetmax);
    const NodeId body = vehicle.AddPoint("boat_hi", vehicle.Frames(), {}, "Chassis");

    MeshBuilder mesh;
    AddBoatHull(vehicle, mesh,
                {{Stern, 1.15f, -0.4f, 0.8f, Deck},
                 {-0.9f, 1.3f, -0.45f, 0.9f, Deck},
                 {1.8f, 1.1f, -0.4f, 0.92f, Deck},
                 {3.8f, 0.6f, -0.15f, 0.9f, 0.55f},
                 {5.2f, 0.04f, 0.55f, 0.86f, 0.8f}},
                Wood);
    // `edge` is the height at the side and `crown` the rise to a flat top that spans 0.45 of the
    // half-width. The stripes below lie 0.01 above that top: at z = 1.8 it is at 0.92 + 0.14 =
    // 1.06 and they are at 1.07.
    const auto foredeck = [](float z, float half, float edge, float crown) {
        return Symmetric({{half, edge - 0.3f}, {half, edge}, {half * 0.45f, edge + crown}}, z);
    };
    const std::vector<Ring> deck{foredeck(-0.95f, 1.18f, 0.9f, 0.16f), foredeck(1.8f, 1.0f, 0.92f, 0.14f),
                                 foredeck(3.8f, 0.5f, 0.9f, 0.07f), foredeck(5.1f, 0.03f, 0.86f, 0.01f)};
    FirstColor(mesh).Loft(deck).BevelBox({0, 0.66f, -3.75f}, {2, 0.5f, 1.3f}, 0.1f);
    mesh.BothSides([&] {
        SecondColor(mesh).Face(
            {{0.06f, 1.07f, -0.9f}, {0.06f, 1.07f, 1.8f}, {0.24f, 1.07f, 1.8f}, {0.24f, 1.07f, -0.9f}}, Axis::Up);
        mesh.Face({{0.06f, 1.07f, 1.8f}, {0.03f, 0.98f, 3.8f}, {0.12f, 0.98f, 3.8f}, {0.24f, 1.07f, 1.8f}}, Axis::Up);
        Glazing(mesh, VehicleMaterials::Windshield)
            .Face({{0, 1.04f, -0.1f}, {0, 1.45f, -0.8f}, {0.8f, 1.42f, -1}, {1.05f, 0.92f, -0.5f}}, Axis::Up);
        // Shares two corners with the front pane so that the windshield has no gap where it turns
        // aft.
        mesh.Face({{1.05f, 0.92f, -0.5f}, {0.8f, 1.42f, -1}, {1.18f, 0.88f, -2.3f}}, Axis::Right);
    });
    AddHelm(mesh, Seat, Cream);
    AddSeat(mesh, Seat * Vec3(-1, 1, 1), 0.55f, Cream);
    vehicle.AddPart("body", body, {}, mesh);

    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot(side * 0.4f, 0.1f, Stern - 0.1f);
        const MeshBuilder drive =
            MeshBuilder().Paint(Charcoal).Taper(pivot - Vec3(0, 0.75f, 0.15f), {0.06f, 0.25f}, {0.26f, 0.5f}, 0.95f);
        const std::string number = side > 0 ? "" : "2";
        const NodeId rudder = vehicle.AddPart("rudder" + number, vehicle.Frames(), pivot, drive);
        AddScrew(vehicle, rudder, pivot - Vec3(0, 0.6f, 0.36f), "static_prop" + number, "move_prop" + number);
    }
    vehicle.AddPoint("seat_front", body, Seat, "FrontSeat");
    vehicle.AddPoint("seat_back", body, Seat * Vec3(-1, 1, 1), "BackSeat");
    // Repeats the centre and size of the bevelled engine cover above, so both have to be changed
    // together. The next two hulls cover the foredeck and overlap slightly around z = 3.
    vehicle.AddHull(MeshBuilder().Paint(White).Box({0, 0.66f, -3.75f}, {2, 0.5f, 1.3f}));
    vehicle.AddHull(MeshBuilder().Paint(White).Box({0, 0.65f, 3.7f}, {1.2f, 0.5f, 1.4f}));
    vehicle.AddHull(MeshBuilder().Paint(White).Taper({0, 0.8f, 1.1f}, {2, 4}, {1.8f, 4}, 0.12f));
    AddAnchor(vehicle, {0, 0.8f, 5.0f});
    return std::move(vehicle).Finish();
}

} // namespace Quarro::Sandbox::VehicleModels
