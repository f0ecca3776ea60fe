/*
 * Gives, for an animation group and a vehicle type, the body's place on the seat and the
 * correction that Drive::GetIn adds to the pull.
 */
#include "client/players/abilities/drive/SeatOffsets.h"

#include <algorithm>
#include <array>

namespace Quarro {

namespace {

struct Row {
    std::string_view Group;
    SeatOffsets Offsets;
};

constexpr Vec3 CarSeat(0.0f, -0.65f, 0.0f);

// The corrections hold for the right side; Drive::GetIn negates their x for the left.
constexpr std::array<Row, 7> Rows = {{
    {"null", {CarSeat, {0.86f, 0.0f, -0.49f}}},
    {"bikeh", {{0.0f, -0.68f, 0.0f}, {0.66f, 0.0f, -0.4f}}},
    {"bikes", {{0.0f, -0.95f, -0.1f}, {0.86f, 0.0f, 0.2f}}},
    {"bikev", {{0.0f, -0.92f, -0.15f}, {0.53f, 0.0f, 0.09f}}},
    {"bmx", {{0.0f, -0.95f, -0.07f}, {0.76f, 0.0f, -0.22f}}},
    {"mtb", {{-0.03f, -1.11f, 0.08f}, {0.76f, 0.0f, 0.16f}}},
    {"quad", {{0.0f, -0.85f, -0.1f}, {0.87f, 0.0f, 0.26f}}},
}};

/// Boats and aeroplanes are entered without a get-in clip.
constexpr SeatOffsets Cockpit{CarSeat, {0.0f, 0.0f, 0.4f}};

} // namespace

SeatOffsets SeatOffsets::Of(std::string_view animationGroup, Definitions::VehicleType type)
{
    using Definitions::VehicleType;
    // Must precede the search, which would find the "null" row and its sideways 0.86.
    if (animationGroup == "null" && (type == VehicleType::Boat || type == VehicleType::Airplane))
        return Cockpit;
    const auto* row = std::ranges::find(Rows, animationGroup, &Row::Group);
    // A group without a row gets default offsets, not an error.
    return row == Rows.end() ? SeatOffsets() : row->Offsets;
}

} // namespace Quarro
