/*
 * Casts rays from an aircraft that pass through its own parts.
 */
#include "client/vehicles/aircraft/Surroundings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

Physics::Filter SurroundingsOf(const SceneObject& aircraft)
{
    // The aircraft is captured by reference, so the filter must not outlive it.
    return {.Accept = [&aircraft](const Collider& collider) { return !collider.Object().IsUnder(aircraft); }};
}

std::optional<RayHit> FindSurfaceBelow(const SceneObject& aircraft, float distance)
{
    return Physics::CastRay(aircraft.Position(), Axis::Down, distance, SurroundingsOf(aircraft));
}

} // namespace Quarro::Vehicles
