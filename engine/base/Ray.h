#pragma once

#include "engine/base/Math.h"

namespace Quarro {

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward; ///< A unit vector.

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

} // namespace Quarro
