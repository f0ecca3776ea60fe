#pragma once

#include "engine/base/Math.h"

namespace Quarro::Vector3Ex {

/// Strictly nearer than `range`.
inline bool IsInRange(const Vec3& v, const Vec3& other, float range)
{
    return Math::LengthSquared(v - other) < range * range;
}

inline Vec3 onlyXZ(const Vec3& v)
{
    return {v.x, 0.0f, v.z};
}

inline bool isZero(const Vec3& v)
{
    return Math::LengthSquared(v) < 1e-10f;
}

inline Vec3 projectedOnPlane(const Vec3& v, const Vec3& planeNormal)
{
    return Math::ProjectOnPlane(v, planeNormal);
}

/// Turns a level movement into one along a surface, keeping its length and its heading.
inline Vec3 tangentTo(const Vec3& v, const Vec3& normal, const Vec3& up)
{
    const Vec3 sideways = Math::Normalized(glm::cross(v, up));
    return Math::Normalized(glm::cross(normal, sideways)) * glm::length(v);
}

/// Each angle between -180 and 180.
inline Vec3 ToBiPolar(const Vec3& euler)
{
    const auto wrap = [](float degrees) {
        const float rest = std::fmod(degrees, 360.0f);
        return std::abs(rest) >= 180.0f ? rest - std::copysign(360.0f, rest) : rest;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

} // namespace Quarro::Vector3Ex
