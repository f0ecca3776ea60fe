#pragma once

#include "engine/base/Math.h"

#include <array>
#include <string_view>
#include <vector>

/// Where things are in the town, for its generator, for the server's bots and parked vehicles, and for scenes.
/// Everything is in engine axes: x east, y up, z north, metres; a yaw is in degrees clockwise from north.
/// The server's axes swap y and z, and its heading is 360 minus the yaw.
namespace Quarro::Sandbox::Layout {

/// A point on the ground (or on the water) and the way to face there.
struct Spot {
    Vec3 Position;
    float Yaw = 0.0f;
};

// Heights

inline constexpr float SeaLevel = 0.0f;
inline constexpr float QuayHeight = 1.6f;
/// Streets, the square and the runway.
inline constexpr float StreetHeight = 10.0f;
inline constexpr float KerbHeight = 0.15f;
/// Pavements and everything inside a block.
inline constexpr float PavementHeight = StreetHeight + KerbHeight;

// The grid: square blocks with a street on every side. Block (0, 0) is the square; columns run east and rows north.

inline constexpr float BlockPitch = 110.0f;
inline constexpr float StreetWidth = 10.0f;
inline constexpr float PavementWidth = 4.0f;
/// From a block's centre to its kerb, and to its house fronts.
inline constexpr float KerbDistance = (BlockPitch - StreetWidth) / 2;
inline constexpr float FrontDistance = KerbDistance - PavementWidth;
/// From a street's centre line to the middle of a lane. Traffic keeps right.
inline constexpr float LaneOffset = 2.3f;

enum class BlockKind : char {
    None = '.',
    Square = 'S',
    TownHall = 'H',
    Park = 'P',
    Church = 'C',
    Pitch = 'F',
    Terraces = 't',
    Towers = 'm',
    Villas = 'v',
    Warehouses = 'w',
};

inline constexpr int FirstColumn = -7;
inline constexpr int LastColumn = 6;
/// North at the top.
inline constexpr std::array<std::string_view, 4> Plan{
    "..vvv.....mww.",
    ".vvvtvttFmmmww",
    "vvvtttPHCtmmww",
    "vvvttttStttttw",
};
inline constexpr int LastRow = static_cast<int>(Plan.size()) - 1;

constexpr BlockKind BlockAt(int column, int row)
{
    if (column < FirstColumn || column > LastColumn || row < 0 || row > LastRow)
        return BlockKind::None;
    return static_cast<BlockKind>(Plan[LastRow - row][column - FirstColumn]);
}

inline constexpr Vec3 SquareCenter{100.0f, StreetHeight, 200.0f};
/// The square is flat and empty this far east, west, north and south of its centre.
inline constexpr float SquareOpenDistance = 41.0f;

/// At street height.
inline Vec3 BlockCenter(int column, int row)
{
    return SquareCenter + Vec3(column, 0, row) * BlockPitch;
}

/// The crossing at a block's south-west corner.
inline Vec3 Crossing(int column, int row)
{
    return BlockCenter(column, row) - Vec3(BlockPitch / 2, 0, BlockPitch / 2);
}

/// The corners of a walk round a block, clockwise, along the part of the pavement that is kept clear.
std::vector<Vec3> WalkRoute(int column, int row);
/// A drive clockwise round a rectangle of blocks, in the right-hand lane, with rounded corners.
std::vector<Vec3> DriveRoute(int firstColumn, int firstRow, int lastColumn, int lastRow);

// Walking north from the square's centre one meets a kerb, the town hall's stairs and then its wall.

inline constexpr float HallKerbZ = 260.0f;
inline constexpr float HallStairsZ = 266.0f;
inline constexpr int HallStepCount = 10;
inline constexpr float StepRise = 0.15f;
inline constexpr float StepRun = 0.4f;
inline constexpr float HallLandingHeight = PavementHeight + HallStepCount * StepRise;
inline constexpr float HallWallZ = 276.0f;

/// A wall in the park to climb, 6 m wide. `Foot` is the middle of the foot of its south face.
struct Ledge {
    Vec3 Foot;
    float Height;
    float Depth;
};

/// One to step up on, one to climb, one to hang from, and a thin one to climb over.
inline constexpr std::array ParkLedges{
    Ledge{{3.0f, PavementHeight, 284.0f}, 1.3f, 4.0f},
    Ledge{{11.0f, PavementHeight, 284.0f}, 2.1f, 4.0f},
    Ledge{{19.0f, PavementHeight, 284.0f}, 3.0f, 4.0f},
    Ledge{{27.0f, PavementHeight, 284.0f}, 2.0f, 0.4f},
};

// The harbour lies below the promenade, south of the square; stairs and two ramps lead down to its quay.

inline constexpr float PromenadeEdgeZ = 128.0f;
inline constexpr float QuayEdgeZ = 90.0f;
inline constexpr float HarbourWestX = -65.0f;
inline constexpr float HarbourEastX = 265.0f;

inline constexpr Vec3 HillTop{100.0f, 62.0f, 730.0f};

/// The runway's centre line runs east from here.
inline constexpr Vec3 RunwayStart{400.0f, StreetHeight, 700.0f};
inline constexpr float RunwayLength = 660.0f;
inline constexpr float RunwayWidth = 36.0f;
/// The (x, z) corners of the paved ground between the last street and the runway.
inline constexpr Vec2 ApronMin{435.0f, 590.0f};
inline constexpr Vec2 ApronMax{535.0f, RunwayStart.z - RunwayWidth / 2};

// Where vehicles wait

inline constexpr int ParkingBayCount = 12;
inline constexpr float ParkingBayWidth = 3.5f;

/// Bays along the square's south side, from west to east, facing the square.
inline Spot ParkingBay(int index)
{
    constexpr int Half = ParkingBayCount / 2;
    constexpr float CentralGap = 20.0f;
    const float along = (static_cast<float>(index - Half) + 0.5f) * ParkingBayWidth;
    return {SquareCenter + Vec3(along + (index < Half ? -CentralGap : CentralGap) / 2, 0, -46), 0};
}

/// In a lay-by on the promenade, the truck ahead of its trailer.
inline constexpr Spot TruckStand{{152.0f, PavementHeight, 137.0f}, 90};
inline constexpr Spot TrailerStand{{138.0f, PavementHeight, 137.0f}, 90};
inline constexpr Spot Helipad{{40.0f, PavementHeight, 111.0f}, 180};
inline constexpr Spot AeroplaneStand{RunwayStart + Vec3(25, 0, 0), 90};
/// Near enough to the jetty to step aboard, bows to the open sea.
inline constexpr std::array Moorings{
    Spot{{96.7f, SeaLevel, 74.0f}, 180},
    Spot{{102.6f, SeaLevel, 80.0f}, 180},
    Spot{{102.95f, SeaLevel, 66.0f}, 180},
};

struct Place {
    std::string_view Name;
    Spot Arrival;
};

/// Sights to send a player to.
inline constexpr std::array Places{
    Place{"square", {SquareCenter, 0}},
    Place{"park", {{15.0f, PavementHeight, 276.0f}, 0}},
    Place{"harbour", {{100.0f, QuayHeight, 95.0f}, 180}},
    Place{"beach", {{-250.0f, 2.0f, 62.0f}, 180}},
    Place{"hill", {HillTop + Vec3(0, 0, -14), 180}},
    // On the parked aeroplane's left, the pilot's side: the entering key takes whichever front seat is nearer.
    Place{"runway", {AeroplaneStand.Position + Vec3(0, 0, 8), 120}},
};

} // namespace Quarro::Sandbox::Layout
