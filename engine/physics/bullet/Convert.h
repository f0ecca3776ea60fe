#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas have no handedness of their own, so values cross over unchanged.
namespace Quarro::Physics {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation)
{
    return btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized();
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return Quat(glm::dquat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

/// Whether a point may enter the simulation: beyond this its squares and boxes stop making sense.
inline bool IsUsable(Vec3 vector)
{
    constexpr float Limit = 1e12f;
    return std::abs(vector.x) < Limit && std::abs(vector.y) < Limit && std::abs(vector.z) < Limit;
}

inline bool IsUsable(Quat rotation)
{
    const float lengthSquared = glm::dot(rotation, rotation);
    return std::isfinite(lengthSquared) && lengthSquared > 1e-12f;
}

} // namespace Quarro::Physics
