#pragma once

#include "engine/base/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace glm

namespace Quarro::Testing {

/// A vector within `distance` of `expected`.
MATCHER_P2(IsNear, expected, distance, "")
{
    return glm::distance(arg, expected) <= distance;
}

inline auto IsNear(const Vec3& expected)
{
    return IsNear(expected, 1e-3f);
}

} // namespace Quarro::Testing
