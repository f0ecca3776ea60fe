#pragma once

#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace Quarro::Physics {

/// How far Bullet rounds a box's edges and swells a hull, in metres.
inline constexpr double ShapeMargin = 0.01;

/// Bullet's shape for a geometry, centred on the origin; none for one that is empty or not finite.
/// The geometry's mesh must outlive it.
std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry);

} // namespace Quarro::Physics
