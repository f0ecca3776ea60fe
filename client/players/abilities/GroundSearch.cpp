#include "client/players/abilities/GroundSearch.h"

#include "engine/physics/Queries.h"

namespace Quarro {

std::optional<Vec3> GroundSearch::Below(Vec3 point, LayerMask layers, const RigidBody& walker) const
{
    constexpr float NearDistance = 2.5f;
    constexpr float FarDistance = 2000.0f;
    // The point often lies right on the ground, and a ray that starts there would miss it by rounding.
    constexpr float Backstep = 0.05f;

    const Vec3 origin = point + Axis::Up * (Backstep + (FindHeight ? FindHeightOffset : 0.0f));
    const std::optional<RayHit> hit =
        Physics::CastRay(origin, Axis::Down, Backstep + (FindHeight ? FarDistance : NearDistance),
                         {.Layers = layers, .HitTriggers = false, .IgnoredBody = &walker});
    return hit ? std::optional(hit->Point) : std::nullopt;
}

} // namespace Quarro
