#pragma once

/// How hard a character swings a door, as the strength of its hinge's spring.
namespace Quarro::DoorSprings {

/// From outside.
inline constexpr float Gentle = 50.0f;
/// From the seat.
inline constexpr float Brisk = 100.0f;

} // namespace Quarro::DoorSprings
