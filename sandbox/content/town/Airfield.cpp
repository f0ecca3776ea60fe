/*
 * Lays out a runway from six equal sections, and beside it an apron that carries a hangar, a
 * control tower, a windsock and lamps. The functions returning a MapPiece model things around
 * their own origin, and BuildAirfield decides where they stand. It places the runway first, in the
 * frame of the site, then moves the frame to the middle of the apron for the rest.
 */
#include "sandbox/content/kit/Lettering.h"
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Facade.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Streets.h"

namespace Quarro::Sandbox {

namespace {

using namespace Layout;
using namespace Palette;
using Shapes::Spread;

constexpr int Sections = 6;
constexpr Vec2 SectionHalf{RunwayLength / Sections / 2, RunwayWidth / 2};

enum class Section { Middle, WestEnd, EastEnd };

void MarkThreshold(MeshBuilder& mesh, std::string_view number)
{
    for (const float z : Spread(2 - SectionHalf.y, SectionHalf.y - 2, 10))
        mesh.Floor({4 - SectionHalf.x, z - 0.9f}, {24 - SectionHalf.x, z + 0.9f}, MarkingLift);
    // Tips the upright lettering flat onto the ground and turns it to be read along the runway.
    // The placement has to stay alive until the number is written.
    const auto flat = mesh.At({-16, MarkingLift, 0}, Vec3(90, 90, 0));
    WriteLettering(mesh, number, {}, 11);
}

/// Along x; an end section has its threshold towards -x.
MapPiece RunwaySection(int variant)
{
    // The variant is a Section cast to int by BuildAirfield, so just 0 to 2 have a meaning here.
    const auto section = static_cast<Section>(variant);
    MapPiece piece{"runway", PieceKind::Ground};
    piece.Block({-SectionHalf.x, -2, -SectionHalf.y}, {SectionHalf.x, 0, SectionHalf.y});

    MeshBuilder& mesh = piece.Mesh;
    // The box is centred 0.15 below zero and 0.3 thick, so its top is level with the block above.
    // The closing Paint sets the colour for the markings that follow.
    mesh.Paint(Asphalt).Box({0, -0.15f, 0}, {2 * SectionHalf.x, 0.3f, RunwayWidth}).Paint(White);
    for (const float x : Spread(-SectionHalf.x, SectionHalf.x, 4)) {
        // An end section keeps the two dashes at positive x; the other half is left free for the
        // threshold bars and the number.
        if (section == Section::Middle || x > 0)
            mesh.Floor({x - 7, -0.4f}, {x + 7, 0.4f}, MarkingLift);
    }
    if (section != Section::Middle)
        MarkThreshold(mesh, section == Section::WestEnd ? "09" : "27");
    // Draws one edge line with its lamps, then the same again after half a turn, which gives the
    // opposite edge.
    Shapes::Radially(mesh, 2, [&] {
        mesh.Floor({-SectionHalf.x, SectionHalf.y - 1.2f}, {SectionHalf.x, SectionHalf.y - 0.7f}, MarkingLift);
        for (const float x : Spread(-SectionHalf.x, SectionHalf.x, 5))
            mesh.Use(BulbMaterial)
                .Lathe({x, 0, SectionHalf.y - 0.3f}, {{0.25f, 0}, {0.15f, 0.3f}}, 5)
                .Use(PaintedMaterial);
    });
    return piece;
}

MapPiece Apron(Vec2 half)
{
    MapPiece piece{"apron", PieceKind::Ground};
    piece.Block({-half.x, -2, -half.y}, {half.x, 0, half.y});
    Shapes::Paving(piece.Mesh, -half, half, 0, 7.5f, Concrete);
    piece.Mesh.Paint(Yellow).Floor({-0.15f, -half.y / 2}, {0.15f, half.y}, MarkingLift);
    piece.Mesh.Floor({0, -0.15f}, {half.x * 0.4f, 0.15f}, MarkingLift);
    return piece;
}

/// An open barrel vault.
MapPiece Hangar()
{
    constexpr float Depth = 26.0f;
    // The angles run from -90 to 90 degrees in steps of 20, so both ends of the arc meet the
    // ground. The factor 0.7 flattens it: radius 14 rises to about 9.7.
    const auto vault = [](float radius, float z) {
        Ring arc;
        for (const float angle : Spread(-100, 100, 10))
            arc.emplace_back(std::sin(glm::radians(angle)) * radius, std::cos(glm::radians(angle)) * radius * 0.7f, z);
        return arc;
    };
    // Joins the outer arc to the reversed inner one, so that the outline runs round a thin band
    // without crossing itself.
    const auto shell = [&](float outer, float inner, float z) {
        Ring outline = vault(outer, z);
        const Ring inside = vault(inner, z);
        outline.insert(outline.end(), inside.rbegin(), inside.rend());
        return outline;
    };

    MapPiece piece{"hangar", PieceKind::Building};
    MeshBuilder building;
    building.Paint(Silver).Extrude(shell(14, 13.6f, -Depth / 2), {0, 0, Depth});
    building.Paint(Red).Extrude(shell(14.3f, 12.8f, -Depth / 2 - 0.6f), {0, 0, 0.8f});
    // The back wall is the whole area under an arc. Its radius of 13.8 lies between the shell's
    // 13.6 and 14, which hides its edge inside the shell.
    building.Paint(Steel).Extrude(vault(13.8f, Depth / 2 - 0.4f), {0, 0, 0.3f});
    piece.AddSolid(building);
    return piece;
}

MapPiece ControlTower()
{
    constexpr float CabFoot = 12.0f;
    MapPiece piece{"control_tower", PieceKind::Building};
    MeshBuilder building;
    Shapes::Walls(building, {-11, 0, -4}, {4, 4.4f, 4}, White);
    building.Paint(White).Taper({}, {5, 5}, {4, 4}, CabFoot).Box({0, CabFoot + 1.5f, 0}, {6.4f, 3, 6.4f});
    building.Paint(Red).Box({0, CabFoot, 0}, {7.6f, 0.5f, 7.6f}).Taper({0, CabFoot + 3, 0}, {7.6f, 7.6f}, {2, 2}, 1.1f);
    building.Box({-3.5f, 4.55f, 0}, {15.6f, 0.3f, 8.6f});
    piece.AddSolid(building);

    Facade(piece.Mesh, {-3.5f, 0, -4}, 0, Detail::Near, 0).ShopFront(14, {"AERO CLUB", Navy, false});
    Shapes::Radially(piece.Mesh, 4, [&] {
        // The facade stands 3.2 out, half the width of the cab. It lives inside the lambda so that
        // its placement ends before the next quarter turn.
        Facade cab(piece.Mesh, {0, CabFoot, -3.2f}, 0, Detail::Near, 0);
        for (const float x : Spread(-3.1f, 3.1f, 3))
            cab.Pane({x, 0.9f}, {1.9f, 1.8f}, 2, WindowTone::Cool);
    });
    return piece;
}

MapPiece Windsock()
{
    MapPiece piece{"windsock"};
    piece.AddSolid(MeshBuilder().Paint(White).Cylinder({0, -0.5f, 0}, {0, 6, 0}, 0.08f, 5));
    // The sock droops with the square of the distance: its tip, at band 5, is 3.5 out and 1 lower.
    // A band ends with the radius at which the next begins, from 0.45 down to 0.15.
    const auto ringAt = [](float band) { return Vec3(-0.7f * band, 5.6f - 0.04f * band * band, 0); };
    for (int band = 0; band < 5; ++band) {
        const auto at = static_cast<float>(band);
        piece.Mesh.Paint(band % 2 == 0 ? Orange : White);
        piece.Mesh.Cone(ringAt(at), ringAt(at + 1), 0.45f - 0.06f * at, 0.39f - 0.06f * at, 6);
    }
    return piece;
}

} // namespace

void BuildAirfield(Site& site)
{
    const std::vector<float> middles = Spread(0, RunwayLength, Sections);
    for (const float x : middles) {
        // Comparing floats exactly works because x is a copy of an element of the same list.
        const Section section = x == middles.front()  ? Section::WestEnd
                                : x == middles.back() ? Section::EastEnd
                                                      : Section::Middle;
        // End sections are modelled with the threshold towards -x, so the eastern one needs half a
        // turn to have it at the outer end.
        const float yaw = section == Section::EastEnd ? 180.0f : 0.0f;
        site.Place(RunwaySection, static_cast<int>(section), RunwayStart + Vec3(x, 0, 0), yaw);
    }

    const Vec2 half = (ApronMax - ApronMin) / 2.0f;
    // Although it is not mentioned again, this placement must live to the end of the function: the
    // positions below are measured from the middle of the apron.
    const auto apron = site.At({ApronMin.x + half.x, StreetHeight, ApronMin.y + half.y});
    site.Place(Apron(half));
    site.Place(Hangar, {half.x - 16, 0, 0}, 90);
    site.Place(ControlTower, {8 - half.x, 0, 10}, 270);
    site.Place(Windsock, {-half.x - 12, 0, half.y - 10});
    for (const float z : {-28.0f, 26.0f})
        site.Place(StreetLamp, {3 - half.x, 0, z}, 270);
}

} // namespace Quarro::Sandbox
