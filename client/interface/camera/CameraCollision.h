#pragma once

#include "engine/base/Math.h"

namespace Quarro {

/// How far from `trackedPoint`, along the unit vector `away`, the camera can be: at most `distance`, with no wall
/// between the two, and not inside a person or a vehicle (which may come between).
float FreeCameraDistance(const Vec3& trackedPoint, const Vec3& away, float distance);

} // namespace Quarro
