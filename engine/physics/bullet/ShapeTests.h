#pragma once

#include "engine/physics/bullet/RayTest.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

namespace Quarro::Physics {

/// An axis-aligned box in world space.
struct Extent {
    btVector3 Min;
    btVector3 Max;
};

/// A shape and where it is. It refers to the shape and does not own it.
struct PlacedShape {
    const btCollisionShape& Form;
    btTransform Pose;

    Extent Box() const;
    /// The shape as the convex one that the caller knows it to be.
    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(Form); }
};

/// What a moving shape makes of a surface that it already overlaps when it sets out.
enum class StartOverlap {
    Skip,
    /// Stops it at once when it would go deeper.
    Block,
};

/// The first touch of a convex shape that moves along `direction` with any other shape.
std::optional<Impact> TestSweep(const PlacedShape& convex, const btVector3& direction, double distance,
                                const PlacedShape& target, StartOverlap startOverlap);

/// The deepest overlap of a convex shape with any other: moving it by `Distance` along `Normal` ends that overlap.
std::optional<Impact> TestOverlap(const PlacedShape& convex, const PlacedShape& target);

} // namespace Quarro::Physics
