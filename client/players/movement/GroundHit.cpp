/*
 * Copies a ray hit into the ground data, raising a negative distance to 0 and leaving both flags
 * untouched.
 */
#include "client/players/movement/GroundHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"

#include <algorithm>

namespace Quarro {

void GroundHit::SetFrom(const RayHit& hit)
{
    GroundPoint = hit.Point;
    GroundNormal = hit.Normal;
    GroundDistance = std::max(hit.Distance, 0.0f);
    GroundCollider = hit.Target;
}

} // namespace Quarro
