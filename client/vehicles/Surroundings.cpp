/*
 * Builds the filter that hides a vehicle's own tree and all hit boxes from physics queries, and
 * casts a ray down through it.
 */
#include "client/vehicles/Surroundings.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

// The filter keeps a reference to the vehicle, so it must not outlive it.
Physics::Filter SurroundingsOf(const SceneObject& vehicle)
{
    // A bystander's hit boxes are nothing to stand on.
    return {.Layers = LayerMask::Default() & ~LayerMask::Of(Layer::HitBox),
            .Accept = [&vehicle](const Collider& collider) { return !collider.Object().IsUnder(vehicle); }};
}

std::optional<RayHit> FindSurfaceBelow(const SceneObject& vehicle, float distance)
{
    return Physics::CastRay(vehicle.Position(), Axis::Down, distance, SurroundingsOf(vehicle));
}

} // namespace Quarro::Vehicles
