#pragma once

#include "engine/base/Math.h"

#include <span>

namespace Quarro::Vehicles {

/// Where a vehicle's axles are, in its own space.
struct VehicleFrame {
    float FrontPosition = 0.0f;
    float RearPosition = 0.0f;
    float BaseHeight = 0.0f;
    /// From the centre line to a wheel.
    float FrontWidth = 0.0f;
    float RearWidth = 0.0f;
    /// The wheels at or ahead of this are the front ones.
    float MiddlePoint = 0.0f;

    static VehicleFrame Of(std::span<const Vec3> wheelPositions);

    /// From the rear axle at 0 to the front one at 1.
    float Along(float share) const { return Math::Lerp(RearPosition, FrontPosition, share); }
};

} // namespace Quarro::Vehicles
