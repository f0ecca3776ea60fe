#pragma once

#include "engine/physics/Queries.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::Vehicles {

/// What a vehicle's rays and casts see: everything but the vehicle and whoever sits in it.
Physics::Filter SurroundingsOf(const SceneObject& vehicle);

/// The first thing straight below it within so many metres. The top of the sea counts.
std::optional<RayHit> FindSurfaceBelow(const SceneObject& vehicle, float distance = Physics::AnyDistance);

} // namespace Quarro::Vehicles
