#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace Quarro {

class Collider;
struct RayHit;

/// What the simple mover's probe found under the capsule.
struct GroundHit {
    bool IsOnGround = false;
    /// Whether the ground counts as walkable.
    bool IsValidGround = false;
    Vec3 GroundPoint{0.0f};
    Vec3 GroundNormal = Axis::Up;
    /// From the probe's start to the hit, in metres.
    float GroundDistance = 0.0f;
    Handle<Collider> GroundCollider;

    /// Takes the point, normal, distance and collider of a hit.
    void SetFrom(const RayHit& hit);

    bool IsGrounded() const { return IsOnGround && IsValidGround; }
};

} // namespace Quarro
