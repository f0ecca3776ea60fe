#pragma once

#include "sandbox/content/town/Layout.h"

#include <array>

/// Where the larger things stand that both the town and its map show.
namespace Quarro::Sandbox::Plots {

/// The ground under a building, as (x, z) from the centre of its block.
struct Footprint {
    Vec2 Center;
    Vec2 Size;

    Vec3 Middle() const { return {Center.x, 0, Center.y}; }
};

// These two are repeated, turned, along each side of their block.
inline constexpr Footprint Tower{{-28, -28}, {30, 30}};
inline constexpr Footprint Warehouse{{-22, -27}, {36, 26}};

inline constexpr Footprint TownHall{{0, Layout::HallWallZ - Layout::SquareCenter.z - Layout::BlockPitch + 9}, {72, 18}};
inline constexpr Footprint Church{{-22, -24.5f}, {18, 40}};
inline constexpr Footprint Pond{{-24, 23}, {27.5f, 22}};

// The harbour's, from the middle of the quay's edge.
inline constexpr std::array JettyOffsets{0.0f, -30.0f, -60.0f};
inline constexpr float JettyLength = 30.0f;
inline constexpr Vec2 Lighthouse{32, -36};
inline constexpr float MoleLength = 112.0f;
/// How far each mole turns in towards the other.
inline constexpr float MoleArm = 95.0f;

inline constexpr float SummitRadius = 25.0f;

} // namespace Quarro::Sandbox::Plots
