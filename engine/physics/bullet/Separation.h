#pragma once

#include "engine/physics/bullet/ShapeTests.h"

// The gap between two convex shapes, which every sweep and overlap test is built on. Each shape is a core (a point, a
// segment, a triangle, a box...) grown by its margin, so the gap is the distance between the cores less both margins.
// These only read, so many threads may call them at once.
namespace Quarro::Physics {

/// The gap between two convex shapes, negative when they overlap, with the nearest point of the second and its normal
/// there, which points towards the first. Empty when the search can tell no nearest points.
std::optional<Impact> Separation(const PlacedShape& first, const PlacedShape& second);

/// The same, found by Bullet's search for the nearest points of any two convex shapes.
std::optional<Impact> SearchSeparation(const PlacedShape& first, const PlacedShape& second);

/// The same in closed form, for a ball (or a capsule of no length) and a triangle, ball, capsule or box. Empty for any
/// other pair, and where the ball's centre lies on the other's core: there only the search says how they overlap.
std::optional<Impact> BallSeparation(const PlacedShape& ball, const PlacedShape& target);

} // namespace Quarro::Physics
