#pragma once

#include "engine/physics/Queries.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::Vehicles {

/// What an aircraft's rays see: everything but the aircraft and whoever sits in it.
Physics::Filter SurroundingsOf(const SceneObject& aircraft);

/// The first thing straight below it within so many metres. The top of the sea counts.
std::optional<RayHit> FindSurfaceBelow(const SceneObject& aircraft, float distance = Physics::AnyDistance);

} // namespace Quarro::Vehicles
