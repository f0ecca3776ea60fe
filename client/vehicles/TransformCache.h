#pragma once

#include "engine/base/Math.h"

namespace Quarro::Vehicles {

/// A copy of an object's world pose, taken on the main thread for jobs to read.
struct TransformCache {
    Vec3 position;
    Quat rotation;
    Vec3 forward;
    Vec3 up;
    Vec3 right;

    void UpdateAxes()
    {
        forward = rotation * Axis::Forward;
        up = rotation * Axis::Up;
        right = rotation * Axis::Right;
    }
};

} // namespace Quarro::Vehicles
