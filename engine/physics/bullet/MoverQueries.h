#pragma once

#include "engine/physics/Queries.h"

// What the character mover needs beyond the public queries.
namespace Quarro::Physics {

/// Like `Cast`, but a surface that the capsule already overlaps stops it from going any deeper.
std::optional<RayHit> CastBlocking(const Capsule& capsule, Vec3 direction, float distance, const Filter& filter);

/// The deepest overlap: moving the capsule by the hit's distance along its normal ends it.
std::optional<RayHit> DeepestOverlap(const Capsule& capsule, const Filter& filter);

} // namespace Quarro::Physics
