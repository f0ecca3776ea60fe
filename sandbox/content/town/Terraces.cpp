/*
 * Makes rows of four town houses from a variant number. Design rolls the dice once and writes
 * every choice into House records; Build then turns a record into geometry, once in near and once
 * in far detail. Shell gives the bare walls and roof, which also serve as the solid shape. Since
 * later steps only read the record, all three versions of a house agree in size and place.
 */
#include "sandbox/content/town/Terraces.h"

#include "sandbox/content/town/Facade.h"
#include "sandbox/content/town/Shapes.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;
using Shapes::Spread;

constexpr float GroundFloorHeight = 4.1f;
constexpr float FloorHeight = 3.1f;
constexpr float SillHeight = 0.75f;

// Houses take these in turn by their number, so equal colours must not stand next to each other
// here, nor at the two ends.
constexpr std::array Plasters{Cream, Rose, Sky, Butter, Brick, Mint, Apricot, White, Lilac, Butter, Terracotta};
constexpr std::array Joinery{Green, Teal, Blue, Navy, Red, Plum, DarkWood};
constexpr std::array Shops{
    Shop{"BAKERY", Orange}, Shop{"CAFE", Red},           Shop{"BOOKS", Navy, false}, Shop{"FLOWERS", Green},
    Shop{"FISH", Blue},     Shop{"HOTEL", Plum, false},  Shop{"GELATO", Teal},       Shop{"POST", Red, false},
    Shop{"GROCER", Green},  Shop{"CYCLES", Teal, false}, Shop{"PIZZA", Red},         Shop{"MUSIC", Plum},
    Shop{"BARBER", Navy},   Shop{"TOYS", Orange, false}, Shop{"BISTRO", Plum},       Shop{"CHEMIST", Green, false},
    Shop{"TAILOR", Blue},
};

enum class RoofKind { Eaves, Gable, SteppedGable, Mansard };

// The choices for one house. Lengths are in metres, and geometry made from it has x = 0 at the
// middle of the house.
struct House {
    // The middle of the house, measured from the middle of the terrace.
    float X;
    float Width;
    int UpperFloors;
    RoofKind Roof;
    Color Wall;
    Color Tiles;
    Color Woodwork;
    WindowStyle Windows;
    bool HasBalconies;
    bool IsCorner;
    // If empty, the ground floor has a door and windows instead of a shop front.
    std::optional<Shop> Trade;
    int Seed;

    // Two upper floors give 4.1 + 6.2 + 0.3 = 10.6 m.
    float EavesHeight() const { return GroundFloorHeight + FloorHeight * static_cast<float>(UpperFloors) + 0.3f; }
    // Gables face the street and rise with the width: 4.4 m for a house of 8 m.
    float RoofRise() const { return Roof == RoofKind::Eaves ? 4.2f : Roof == RoofKind::Mansard ? 2.9f : Width * 0.55f; }
};

std::vector<House> Design(int variant)
{
    using enum RoofKind;
    using Widths = std::array<float, 4>;
    // The same variant gives the same row every time. Adding, removing or moving a roll changes
    // all the choices after it.
    Dice dice(variant + 100);
    // Each set must add up to TerraceLength, as 12 + 8 + 11 + 9 = 40 does.
    const Widths widths = dice.Pick(std::array{Widths{12, 8, 11, 9}, Widths{11, 9, 8, 12}, Widths{13, 8, 10, 9}});

    std::vector<House> houses;
    float left = -TerraceLength / 2;
    int floors = dice.Below(3);
    for (const float width : widths) {
        // Numbers run on from one variant to the next: variant 2 has houses 8 to 11. Must be taken
        // before the house is added, which changes the size.
        const int number = variant * std::ssize(widths) + std::ssize(houses);
        House& house = houses.emplace_back();
        house.X = left + width / 2;
        house.Width = width;
        // Neighbours never have the same height, so that their roofs do not cut into each other.
        floors = (floors + 1 + dice.Below(2)) % 3;
        house.UpperFloors = 2 + floors;
        // The house is already in the list, so a size of 1 means the first, at the left end.
        house.IsCorner = variant % 2 == 0 && houses.size() == 1;
        house.Roof =
            width < 10 ? dice.Pick(std::array{Gable, SteppedGable}) : dice.Pick(std::array{Eaves, Eaves, Mansard});
        house.Wall = Plasters[number % Plasters.size()];
        house.Tiles = house.Roof == Mansard ? Slate : dice.Pick(std::array{Terracotta, Terracotta, Brick, Slate});
        house.Woodwork = dice.Pick(Joinery);
        if (dice.Chance(0.5f))
            house.Windows.Shutters = house.Woodwork;
        // Arches are kept for windows without shutters.
        house.Windows.Arched = !house.Windows.Shutters && dice.Chance(0.35f);
        house.Windows.Flowers = dice.Chance(0.4f);
        house.HasBalconies = dice.Chance(0.4f);
        if (house.IsCorner || dice.Chance(0.55f))
            house.Trade = Shops[number % Shops.size()];
        // Leaves room for the offsets 0 to 3, used for the street wall, yard wall, corner wall and
        // gable window.
        house.Seed = number * 4;
        left += width;
    }
    return houses;
}

// The middles of equal bays between margins of 0.4 m. A width of 8 m gives three bays and 12 m
// gives four; widths under 7.95 m would give fewer than three, and the door needs a second one.
std::vector<float> Bays(float width)
{
    return Spread(0.4f - width / 2, width / 2 - 0.4f, static_cast<int>(width / 2.65f));
}

// Upper floors count from 0, whose sills are at 4.85 m; -1 gives the ground floor, at 1.75 m.
float SillOf(int upperFloor)
{
    return GroundFloorHeight + FloorHeight * static_cast<float>(upperFloor) + SillHeight;
}

// The width is passed by itself because the end wall of a corner house is as wide as the terrace
// is deep.
void DressStreetWall(Facade&& wall, const House& house, float width, const std::optional<Shop>& trade)
{
    const std::vector<float> bays = Bays(width);
    wall.Plate({0, 0}, {width, 0.7f}, 1, Shade(Stone, 0.85f));
    wall.Ledge({0, GroundFloorHeight}, {width, 0.18f}, 0.14f, White);
    wall.Ledge({0, house.EavesHeight() - 0.4f}, {width, 0.3f}, 0.28f, White);

    if (trade) {
        wall.ShopFront(width, *trade);
    } else {
        for (const float x : bays) {
            // Comparing floats exactly is fine here, since x is a copy of an element of the same
            // list.
            if (x == bays[1])
                wall.Door({x, 0}, house.Woodwork);
            else
                wall.Window({x, 1.2f}, house.Windows);
        }
    }

    for (int floor = 0; floor < house.UpperFloors; ++floor) {
        for (const float x : bays) {
            WindowStyle style = house.Windows;
            // Only the two lowest upper floors have balconies, and not in the outer bays: one per
            // floor with three bays, two with four.
            style.Balcony = house.HasBalconies && floor < 2 && x != bays.front() && x != bays.back();
            const float drop = style.Balcony ? 0.35f : 0.0f;
            // The window grows by as much as its sill drops, so its top stays in line with the
            // others.
            style.Size.y += drop;
            wall.Window({x, SillOf(floor) - drop}, style);
        }
    }
}

void DressYardWall(Facade&& wall, const House& house)
{
    // Starts at -1 to include the ground floor.
    for (int floor = -1; floor < house.UpperFloors; ++floor) {
        for (const float x : Bays(house.Width))
            wall.Pane({x, SillOf(floor)}, house.Windows.Size, 1, wall.AnyTone());
    }
}

void AddDormers(MeshBuilder& mesh, const House& house, Detail detail)
{
    constexpr float Depth = 2.8f;
    const float setBack = house.Roof == RoofKind::Mansard ? 0.2f : 0.9f;
    for (const float x : Spread(1 - house.Width / 2, house.Width / 2 - 1, house.Roof == RoofKind::Mansard ? 3 : 2)) {
        const auto placed = mesh.At({x, house.EavesHeight() + 0.5f, setBack});
        mesh.Paint(White).Box({0, 0.8f, Depth / 2}, {1.4f, 1.6f, Depth});
        mesh.Paint(house.Tiles).Taper({0, 1.6f, Depth / 2}, {1.9f, Depth + 0.4f}, {0, Depth + 0.4f}, 0.65f);
        Facade front(mesh, {}, 0, detail, house.Seed + static_cast<int>(x));
        front.Pane({0, 0.45f}, {0.95f, 0.95f}, 1, front.AnyTone());
    }
}

void AddGableSteps(MeshBuilder& mesh, const House& house)
{
    constexpr int Steps = 5;
    // The steps end 0.9 m above the ridge. A house of 8 m has five of 1.06 m each, narrowing from
    // 8 m to 1.7 m.
    const float stepHeight = (house.RoofRise() + 0.9f) / Steps;
    for (int step = 0; step < Steps; ++step) {
        const float width = Math::Lerp(house.Width, 1.7f, static_cast<float>(step) / (Steps - 1));
        const float foot = house.EavesHeight() + stepHeight * static_cast<float>(step);
        mesh.Paint(house.Wall).Box({0, foot + stepHeight / 2, 0.25f}, {width, stepHeight, 0.5f});
        mesh.Paint(White).Box({0, foot + stepHeight, 0.25f}, {width + 0.2f, 0.14f, 0.7f});
    }
}

MeshBuilder Shell(const House& house)
{
    MeshBuilder shell;
    const float half = house.Width / 2;
    const Vec3 top(0, house.EavesHeight(), TerraceDepth / 2);
    const Vec2 size(house.Width, TerraceDepth);
    Shapes::Walls(shell, {-half, 0, 0}, {half, top.y, TerraceDepth}, house.Wall);

    if (house.Roof == RoofKind::Eaves) {
        Shapes::GableRoof(shell, top, size, house.RoofRise(), house.Tiles, house.Wall);
    } else if (house.Roof == RoofKind::Mansard) {
        shell.Paint(house.Tiles).Taper(top, size + 0.3f, size - 2.2f, house.RoofRise());
        // The cap starts 0.3 m wider than the slope beneath it ends, and so covers its upper edge.
        shell.Paint(Steel).Taper(top + Vec3(0, house.RoofRise(), 0), size - 1.9f, size * 0.2f, 1.0f);
    } else {
        // Leaves the front half metre to the wall of steps. Moving the roof back by half of that
        // while shortening it by all of it keeps the rear end at the yard wall.
        const float inset = house.Roof == RoofKind::SteppedGable ? 0.5f : 0.0f;
        const auto turned = shell.At(top + Vec3(0, 0, inset / 2), Vec3(0, 90, 0));
        // The quarter turn points the gable at the street, so depth and width change places.
        Shapes::GableRoof(shell, {}, {size.y - inset, size.x}, house.RoofRise(), house.Tiles, house.Wall);
    }
    return shell;
}

void DressRoof(MeshBuilder& mesh, const House& house, Detail detail)
{
    const Vec3 chimney(house.Width * 0.3f, house.EavesHeight(), TerraceDepth * 0.56f);
    // On a narrow house the chimney stands well down the slope from the ridge and needs no extra
    // height. On a wide one it stands close to the ridge and gets 1.5 m more.
    const float height = house.RoofRise() + (house.Width < 10 ? 0.0f : 1.5f);
    mesh.Paint(Brick).Taper(chimney, {0.8f, 1.3f}, {0.8f, 1.3f}, height);
    mesh.Paint(Stone).Box(chimney + Vec3(0, height, 0), {1.0f, 0.2f, 1.5f});

    if (house.Roof == RoofKind::Eaves || house.Roof == RoofKind::Mansard) {
        AddDormers(mesh, house, detail);
        return;
    }
    if (house.Roof == RoofKind::SteppedGable)
        AddGableSteps(mesh, house);
    Facade(mesh, {}, 0, detail, house.Seed + 3)
        .Window({0, house.EavesHeight() + 0.9f}, {.Size = {1, 1.5f}, .Arched = true});
}

void Build(MeshBuilder& mesh, const House& house, Detail detail)
{
    const auto placed = mesh.At({house.X, 0, 0});
    mesh.Append(Shell(house));
    DressRoof(mesh, house, detail);
    DressStreetWall(Facade(mesh, {}, 0, detail, house.Seed), house, house.Width, house.Trade);
    // The yard side gets far detail even in the near mesh.
    DressYardWall(Facade(mesh, {0, 0, TerraceDepth}, 180, Detail::Far, house.Seed + 1), house);
    if (house.IsCorner) {
        // The middle of the left end wall, which is dressed like a second street front with the
        // same shop.
        const Vec3 foot(-house.Width / 2, 0, TerraceDepth / 2);
        DressStreetWall(Facade(mesh, foot, 90, detail, house.Seed + 2), house, TerraceDepth, house.Trade);
    }
}

} // namespace

MapPiece Terrace(int variant)
{
    MapPiece piece{.Name = "terrace", .Kind = PieceKind::Building, .NearDistance = 105};
    for (const House& house : Design(variant)) {
        Build(piece.Mesh, house, Detail::Near);
        Build(piece.FarMesh, house, Detail::Far);
        const auto placed = piece.Solid.At({house.X, 0, 0});
        // Dormers, steps and chimneys are left out of the solid. Shell knows nothing of X, so the
        // shift above is needed, as in Build.
        piece.Solid.Append(Shell(house));
    }
    return piece;
}

} // namespace Quarro::Sandbox
