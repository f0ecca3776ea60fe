#pragma once

#include "engine/physics/Queries.h"

namespace Quarro {

/// What lies under a character's capsule.
struct GroundContact {
    bool HitGround = false;
    bool IsWalkable = false;
    /// Where the feet would be when standing on it.
    Vec3 Position{0.0f};
    /// Of the face that is stood on; at a kerb's edge this is the kerb's top, while `Hit.Normal` leans outwards.
    Vec3 SurfaceNormal{0.0f, 1.0f, 0.0f};
    /// The gap under the capsule, in metres.
    float Distance = 0.0f;
    /// Whether the ground was found by a ray under the capsule's centre because the capsule itself leans on something.
    bool IsRayResult = false;
    RayHit Hit;

    bool IsWalkableGround() const { return HitGround && IsWalkable; }
};

} // namespace Quarro
