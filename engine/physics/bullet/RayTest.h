#pragma once

#include "engine/physics/Geometry.h"

#include <LinearMath/btTransform.h>

#include <optional>

namespace Quarro::Physics {

struct Segment {
    btVector3 Origin;
    /// Of unit length.
    btVector3 Direction;
    double Length = 0.0;
};

/// Where a ray or a moving shape meets a surface, in world space.
struct Impact {
    double Distance = 0.0;
    btVector3 Point;
    btVector3 Normal;
};

/// The first point at which a ray enters a shape at `pose`; none when it starts inside.
/// It only reads, so many threads may call it at once.
std::optional<Impact> TestRay(const Segment& ray, const Geometry& geometry, const btTransform& pose, bool hitBackFaces);

} // namespace Quarro::Physics
