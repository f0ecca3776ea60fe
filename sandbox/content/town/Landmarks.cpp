/*
 * Models the buildings that give the town its skyline, each returned as a MapPiece around its own
 * origin. The pattern is shared: walls, roofs and other masses are gathered in a local `shell`
 * that AddSolid hands to the piece, then doors, windows and thin parts go straight into the
 * piece's Mesh. The town hall and the church both carry a tower from AddClockTower. Moved or
 * turned frames last as long as the object returned by `At`, so the inner scopes decide where a
 * frame ends.
 */
#include "sandbox/content/town/Landmarks.h"

#include "sandbox/content/town/Facade.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/town/Plots.h"
#include "sandbox/content/town/Shapes.h"

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Shapes::Spread;

/// The sun keeps to the north, so the town hall's front is always in shade and needs a light paint.
constexpr Color HallPlaster = Rgb(0xFFD9A0);

// Measured from the pavement, because the hall is placed on ground already raised to that level.
constexpr float LandingHeight = Layout::HallLandingHeight - Layout::PavementHeight;
constexpr float LandingStart = Layout::HallStepCount * Layout::StepRun;
// Depths count from the foot of the stairs, which is the hall's origin.
constexpr float HallFront = Layout::HallWallZ - Layout::HallStairsZ;
constexpr float HallDepth = Plots::TownHall.Size.y;
constexpr float HallHalfWidth = Plots::TownHall.Size.x / 2;
constexpr float HallHeight = 14.0f;
constexpr float PorticoHalfWidth = 9.5f;

/// A square tower with clocks, an open belfry and a spire, standing on `foot`.
void AddClockTower(MapPiece& piece, Vec3 foot, float height, Color wallColor, Color spire)
{
    constexpr float Half = 3.6f;
    MeshBuilder shell;
    {
        // Ends with this scope, before the shell is handed over; the mesh gets a frame of its own
        // further down.
        const auto placed = shell.At(foot);
        Shapes::Walls(shell, {-Half, 0, -Half}, {Half, height, Half}, wallColor);
        shell.Paint(White)
            .Box({0, height - 6.4f, 0}, {8, 0.4f, 8})
            .Taper({0, height, 0}, {7.4f, 7.4f}, {8.6f, 8.6f}, 0.6f);
        // The stages overlap slightly so that no gap shows: the cornice reaches 0.6 above
        // `height`, the belfry goes from 0.5 to 5.1, and its cap starts at 5.0.
        shell.Paint(wallColor).Box({0, height + 2.8f, 0}, {5.4f, 4.6f, 5.4f});
        shell.Paint(White).Box({0, height + 5.2f, 0}, {6.2f, 0.4f, 6.2f});
        shell.Paint(spire).Lathe({0, height + 5.4f, 0},
                                 {{3.2f, 0}, {3.3f, 1.2f}, {2.4f, 2.8f}, {0.8f, 4}, {0.1f, 6.5f}});
        // Crowns the spire's tip. On the hall, with a foot at 14 and a height of 10, its centre is
        // 36 m above the pavement.
        shell.Paint(Yellow).Sphere({0, height + 12, 0}, Vec3(0.45f), 6, 4);
    }
    piece.AddSolid(shell);

    const auto placed = piece.Mesh.At(foot);
    Shapes::Radially(piece.Mesh, 4, [&] {
        // Drawn for the south face; Radially turns it to the other three.
        Facade(piece.Mesh, {0, 0, -Half}, 0, Detail::Near, 0).Clock({0, height - 3.1f}, 2.0f);
        Facade belfry(piece.Mesh, {0, height + 1.2f, -2.7f}, 0, Detail::Near, 0);
        for (const float x : {-1.1f, 1.1f})
            belfry.Pane({x, 0}, {1.4f, 3.2f}, 2, WindowTone::Amber, true);
    });
}

void AddPortico(MeshBuilder& shell)
{
    constexpr float ColumnZ = LandingStart + 1.6f;
    constexpr float BeamFoot = PorticoHeight;
    constexpr float Half = PorticoHalfWidth;
    // The columns are 3 m apart except for the middle pair, whose 4.6 m leave the way to the door
    // clear.
    for (const float x : {-8.3f, -5.3f, -2.3f, 2.3f, 5.3f, 8.3f}) {
        shell.Paint(Stone).Box({x, LandingHeight + 0.25f, ColumnZ}, {1.4f, 0.5f, 1.4f});
        shell.Paint(White).Cone({x, LandingHeight, ColumnZ}, {x, BeamFoot, ColumnZ}, 0.56f, 0.45f, 10);
        shell.Taper({x, BeamFoot - 0.6f, ColumnZ}, {0.9f, 0.9f}, {1.4f, 1.4f}, 0.6f);
    }
    shell.Paint(White).BoxBetween({-Half, BeamFoot, ColumnZ - 0.8f}, {Half, BeamFoot + 1.9f, HallFront});
    // The turn makes the roof's 10 m run from front to back and its gable face south. Its centre
    // lies 4.2 behind the columns, so the front edge is 0.8 before them, flush with the beam.
    const auto turned = shell.At({0, BeamFoot + 1.9f, ColumnZ + 4.2f}, Vec3(0, 90, 0));
    Shapes::GableRoof(shell, {}, {10, 2 * Half}, 3.6f, Copper, Cream);
}

void DressHallWall(Facade&& wall, float width, bool hasDoor)
{
    wall.Plate({0, 0}, {width, 2.2f}, 1, Stone);
    wall.Ledge({0, 7.2f}, {width, 0.3f}, 0.2f, White);
    wall.Ledge({0, HallHeight - 0.9f}, {width, 0.9f}, 0.3f, White);
    // A wall with a door needs an odd number of bays, since the door takes the place of a window
    // within 1 m of the middle.
    const int bays = Math::RoundToInt(width / 4.2f);
    for (const float x : Spread(-width / 2, width / 2, bays)) {
        if (hasDoor && std::abs(x) < 1)
            wall.Door({0, LandingHeight}, Navy, {2.8f, 3.6f});
        else
            wall.Window({x, 3.1f}, {.Size = {1.8f, 3.2f}, .Arched = true});
        wall.Window({x, 8.5f}, {.Size = {1.7f, 3.0f}, .Flowers = true});
        // A strip at the end of the bay. It is 0.6 wide and drawn back by 0.3, so the last one
        // ends flush with the wall's corner.
        wall.Ledge({x + width / 2 / static_cast<float>(bays) - 0.3f, 2.2f}, {0.6f, HallHeight - 3}, 0.16f, White);
    }
}

void AddFlag(MeshBuilder& mesh, Vec3 foot, Color color)
{
    constexpr float Height = 10.0f;
    mesh.Paint(White).Cone(foot, foot + Vec3(0, Height, 0), 0.1f, 0.05f, 6);
    Vec3 hoist = foot + Vec3(0, Height - 0.1f, 0);
    float sway = 0.22f;
    for (const Color band : {color, color, Yellow}) {
        // Three strips hang one after another, each starting where the previous ended. The sway
        // changes sign, which folds the cloth to and fro while it sinks by 0.1 per strip.
        const Vec3 fly = hoist + Vec3(0.85f, -0.1f, sway);
        const Ring cloth{hoist, fly, fly - Vec3(0, 1.6f, 0), hoist - Vec3(0, 1.6f, 0)};
        // Both faces are drawn, so the flag can be seen from front and back.
        mesh.Paint(band).Face(cloth, Axis::Back).Face(cloth, Axis::Forward);
        hoist = fly;
        sway = -sway;
    }
}

} // namespace

MapPiece TownHall()
{
    constexpr float Middle = HallFront + HallDepth / 2;
    MapPiece piece{"town_hall", PieceKind::Building};
    MeshBuilder shell;
    Shapes::Stairs(shell, {}, 2 * PorticoHalfWidth, Layout::HallStepCount);
    shell.BoxBetween({-PorticoHalfWidth - 2, 0, LandingStart}, {PorticoHalfWidth + 2, LandingHeight, HallFront});
    // Solid cheeks 2 m wide on either side of the stairs, level with the landing; the flagpoles
    // stand in the middle of them.
    for (const float side : {-1.0f, 1.0f})
        shell.BoxBetween({side * PorticoHalfWidth, 0, 0}, {side * (PorticoHalfWidth + 2), LandingHeight, LandingStart});
    Shapes::Walls(shell, {-HallHalfWidth, 0, HallFront}, {HallHalfWidth, HallHeight, HallFront + HallDepth},
                  HallPlaster);
    Shapes::HipRoof(shell, {0, HallHeight, Middle}, {2 * HallHalfWidth, HallDepth}, 5.5f, Copper);
    AddPortico(shell);
    piece.AddSolid(shell);
    AddClockTower(piece, {0, HallHeight, HallFront + 5}, 10, White, Copper);

    MeshBuilder& mesh = piece.Mesh;
    DressHallWall(Facade(mesh, {0, 0, HallFront}, 0, Detail::Near, 1), 2 * HallHalfWidth, true);
    DressHallWall(Facade(mesh, {0, 0, HallFront + HallDepth}, 180, Detail::Far, 2), 2 * HallHalfWidth, false);
    // On the front of the portico's beam, which is 0.8 before the columns at LandingStart + 1.6.
    Facade(mesh, {0, 0, LandingStart + 0.8f}, 0, Detail::Near, 0).Sign({0, 12.1f}, "QUARRO", 1.0f, 2, Navy);
    for (const float side : {-1.0f, 1.0f}) {
        // A yaw of 90 faces west, so the positive side takes the wall at negative x.
        DressHallWall(Facade(mesh, {-side * HallHalfWidth, 0, Middle}, 90 * side, Detail::Near, 3), HallDepth, false);
        AddFlag(mesh, {side * (PorticoHalfWidth + 1), LandingHeight, 1}, side < 0 ? Teal : Red);
    }
    return piece;
}

MapPiece Church()
{
    constexpr float Width = Plots::Church.Size.x;
    constexpr float Length = Plots::Church.Size.y;
    constexpr float Height = 13.0f;
    MapPiece piece{"church", PieceKind::Building};
    MeshBuilder shell;
    Shapes::Walls(shell, {-Width / 2, 0, 0}, {Width / 2, Height, Length}, White);
    {
        // The ridge has to follow the nave, so the roof is built with its length along x and then
        // turned.
        const auto turned = shell.At({0, Height, Length / 2}, Vec3(0, 90, 0));
        Shapes::GableRoof(shell, {}, {Length, Width}, 6.5f, Terracotta, White);
    }
    const Vec3 crossing(0, Height, Length * 0.66f);
    // Profiles are pairs of radius and height above the roof's foot. Drum, dome and lantern take
    // up where the one before ends, up to a tip 23 m above it.
    shell.Paint(White).Lathe(crossing, {{7, 0}, {7, 10}, {7.6f, 10.2f}, {7.6f, 10.8f}}, 12);
    shell.Paint(Blue).Lathe(crossing, {{7, 10.8f}, {6.6f, 13.6f}, {5.1f, 16.2f}, {2.8f, 18}, {1, 18.6f}}, 12);
    shell.Paint(White)
        .Lathe(crossing, {{1, 18.5f}, {1, 20.6f}})
        .Paint(Yellow)
        .Lathe(crossing, {{1.3f, 20.6f}, {0, 23}});
    // The tower's lower part: 7.2 m square with its centre at 3.6 beyond the wall and z = 2.6, the
    // same plan as the clock tower that continues it from Height.
    Shapes::Walls(shell, {-Width / 2 - 7.2f, 0, -1}, {-Width / 2, Height, 6.2f}, Rose);
    piece.AddSolid(shell);
    AddClockTower(piece, {-Width / 2 - 3.6f, Height, 2.6f}, 12, Rose, Slate);

    MeshBuilder& mesh = piece.Mesh;
    {
        Facade front(mesh, {}, 0, Detail::Near, 1);
        front.Plate({0, 0}, {Width, 1.2f}, 1, Stone);
        front.Ledge({0, Height - 0.6f}, {Width, 0.6f}, 0.3f, Stone);
        front.Door({0, 0}, DarkWood, {3.2f, 4});
        front.Window({0, 7.2f}, {.Size = {3, 4.4f}, .Arched = true});
        for (const float x : {-5.6f, 5.6f}) {
            front.Window({x, 3}, {.Size = {1.6f, 5.5f}, .Arched = true});
            front.Ledge({x * 0.55f, 0}, {0.8f, Height}, 0.25f, Stone);
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        Facade aisle(mesh, {-side * Width / 2, 0, Length / 2}, 90 * side, Detail::Near, 2);
        for (const float x : Spread(-Length / 2, Length / 2, 7)) {
            // One tall window to each of seven bays, with a buttress 2.4 m beside it.
            aisle.Window({x, 3.6f}, {.Size = {2, 6.5f}, .Arched = true});
            aisle.Ledge({x + 2.4f, 0}, {0.8f, Height - 0.6f}, 0.5f, Stone);
        }
    }
    return piece;
}

MapPiece Lighthouse()
{
    constexpr int Bands = 6;
    constexpr float Height = 24.0f;
    MapPiece piece{"lighthouse", PieceKind::Building};
    MeshBuilder shell;
    const auto profileAt = [](int band) {
        // The radius shrinks evenly from 3.4 to 2.1 over 24 m. Neighbouring bands use the same
        // point, so they join without a step and need no ends.
        const float share = static_cast<float>(band) / Bands;
        return Vec2(Math::Lerp(3.4f, 2.1f, share), Height * share);
    };
    for (int band = 0; band < Bands; ++band)
        shell.Paint(band % 2 == 0 ? White : Red)
            .Lathe({}, {profileAt(band), profileAt(band + 1)}, 12, MeshBuilder::Ends::Open);
    shell.Paint(Charcoal).Lathe({0, Height, 0}, {{2.1f, -0.8f}, {3.2f, 0}, {3.2f, 0.3f}}, 12);
    // Starts at 3.2 above the gallery, exactly where the glowing cylinder of the lantern ends.
    shell.Paint(Red).Lathe({0, Height + 3.2f, 0}, {{2.3f, 0}, {0.4f, 1.7f}, {0, 3}}, 12);
    piece.AddSolid(shell);

    MeshBuilder& mesh = piece.Mesh;
    mesh.Use(BulbMaterial)
        .Paint(Lamplight)
        .Lathe({0, Height, 0}, {{1.7f, 0.3f}, {1.7f, 3.2f}}, 12)
        .Use(PaintedMaterial);
    Shapes::Radially(mesh, 12, [&] {
        mesh.Paint(Charcoal).Box({0.44f, Height + 1.7f, 1.66f}, {0.12f, 3, 0.12f});
        mesh.Box({0.8f, Height + 0.8f, 3}, {0.07f, 1, 0.07f}).Box({0, Height + 1.3f, 3}, {1.65f, 0.07f, 0.07f});
    });
    // The tower has twelve flat sides. Their middles lie closer in than the corners, at 3.4 *
    // cos(15 degrees) = 3.28, and the door sits there.
    Facade(mesh, {0, 0, -3.28f}, 0, Detail::Near, 0).Door({0, 0}, Navy, {1.1f, 2.1f});
    for (const int band : {2, 4})
        Facade(mesh, {0, profileAt(band).y, -profileAt(band).x * 0.95f}, 0, Detail::Near, 0)
            .Window({0, 1}, {{0.7f, 1.3f}});
    return piece;
}

MapPiece Windmill()
{
    MapPiece piece{"windmill", PieceKind::Building};
    MeshBuilder shell;
    // The wall goes 3 m below the origin, so that sloping ground leaves no gap under it.
    shell.Paint(White).Lathe({}, {{4.4f, -3}, {4.2f, 0}, {2.9f, 13}}, 10);
    shell.Paint(Terracotta).Lathe({0, 13, 0}, {{3.4f, 0}, {2.6f, 2}, {0, 4}}, 10);
    piece.AddSolid(shell);

    MeshBuilder& mesh = piece.Mesh;
    const Vec3 hub(0, 13.4f, -4.4f);
    mesh.Paint(DarkWood).Cylinder(hub - Vec3(0, 0, 0.5f), hub + Vec3(0, 0, 2), 0.4f, 6);
    // The limits span a full circle, so the four sails are 90 degrees apart. Each is modelled
    // pointing up from the hub and turned about its axis.
    for (const float angle : Spread(-15, 345, 4)) {
        const auto turned = mesh.At(hub, Vec3(0, 0, angle));
        mesh.Paint(DarkWood).Box({0, 5, 0}, {0.3f, 10, 0.3f}).Paint(Cream).Box({1.15f, 6, 0.05f}, {2, 7.6f, 0.06f});
        for (const float y : Spread(1.6f, 10.4f, 6))
            mesh.Paint(DarkWood).Box({1.1f, y, 0}, {2.3f, 0.1f, 0.22f});
    }
    Facade(mesh, {0, 0, -4.0f}, 0, Detail::Near, 0).Door({0, 0}, Green);
    Facade(mesh, {0, 6, -3.4f}, 0, Detail::Near, 1).Pane({0, 0}, {0.9f, 1.4f}, 2, WindowTone::Warm, true);
    return piece;
}

MapPiece Bandstand()
{
    MapPiece piece{"bandstand", PieceKind::Building};
    MeshBuilder shell;
    shell.Paint(Stone).Lathe({}, {{5.6f, 0}, {5.6f, 0.15f}, {5.1f, 0.15f}, {5.1f, 0.3f}});
    {
        // Half of the 45 degrees between posts, so that a gap and not a post faces south.
        const auto turned = shell.At({}, Vec3(0, 22.5f, 0));
        Shapes::Radially(shell, 8, [&] { shell.Paint(White).Cylinder({0, 0.3f, 4.5f}, {0, 4.2f, 4.5f}, 0.14f, 6); });
    }
    shell.Paint(White).Lathe({0, 4, 0}, {{4.7f, 0}, {4.7f, 0.5f}});
    shell.Paint(Teal).Lathe({0, 4.5f, 0}, {{5.7f, 0}, {2.8f, 1}, {0.8f, 2.4f}, {0, 4.2f}});
    piece.AddSolid(shell);
    piece.Mesh.Use(BulbMaterial).Paint(White).Sphere({0, 3.7f, 0}, Vec3(0.35f), 6, 4);
    // The light's position is listed separately from the bulb's sphere, 0.2 above its centre.
    piece.Lamps.emplace_back(0, 3.9f, 0);
    return piece;
}

MapPiece Keep()
{
    constexpr float Height = 11.0f;
    MapPiece piece{"keep", PieceKind::Building};
    MeshBuilder shell;
    shell.Paint(Stone).Lathe(
        {}, {{4.4f, -2}, {4.2f, 0}, {3.7f, 2}, {3.6f, Height - 1.6f}, {4.2f, Height - 1}, {4.2f, Height}}, 12);
    // Six battlements of 2.1 m leave gaps of nearly the same width. They reach out to 4.05, inside
    // the rim's 4.2, and keep the stone paint set above.
    Shapes::Radially(shell, 6, [&] { shell.Box({0, Height + 0.5f, 3.75f}, {2.1f, 1, 0.6f}); });
    piece.AddSolid(shell);
    Shapes::Radially(piece.Mesh, 4, [&] {
        // At this height the flat sides of the tower are about 3.53 from its axis, so the slits
        // stand just proud of the wall.
        Facade(piece.Mesh, {0, 5.5f, -3.55f}, 0, Detail::Near, 0).Pane({0, 0}, {0.6f, 1.8f}, 1, WindowTone::Dim, true);
    });
    return piece;
}

} // namespace Quarro::Sandbox
