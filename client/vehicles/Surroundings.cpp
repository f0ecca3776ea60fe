#include "client/vehicles/Surroundings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

Physics::Filter SurroundingsOf(const SceneObject& vehicle)
{
    return {.Accept = [&vehicle](const Collider& collider) { return !collider.Object().IsUnder(vehicle); }};
}

std::optional<RayHit> FindSurfaceBelow(const SceneObject& vehicle, float distance)
{
    return Physics::CastRay(vehicle.Position(), Axis::Down, distance, SurroundingsOf(vehicle));
}

} // namespace Quarro::Vehicles
