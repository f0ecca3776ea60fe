#pragma once

#include "engine/base/Math.h"

/// Everything in the server is in its own axes: x east, y north, z up. A heading is in degrees anticlockwise from
/// north, and a person's position is at the waist. The town's layout is in the engine's axes, and needs converting.
namespace Quarro::Sandbox::Server {

inline constexpr Vec3 WaistHeight{0.0f, 0.0f, 1.0f};

inline Vec3 FromLayout(const Vec3& position)
{
    return {position.x, position.z, position.y};
}

inline float HeadingFromYaw(float yaw)
{
    return Math::Repeat(360.0f - yaw, 360.0f);
}

inline float HeadingAlong(const Vec3& direction)
{
    return HeadingFromYaw(glm::degrees(std::atan2(direction.x, direction.y)));
}

inline Vec3 DirectionOf(float heading)
{
    return {-std::sin(glm::radians(heading)), std::cos(glm::radians(heading)), 0.0f};
}

/// How records carry an upright body's rotation: the yaw, as a turn about z.
inline Quat RotationOf(float heading)
{
    return glm::angleAxis(glm::radians(360.0f - heading), Vec3(0.0f, 0.0f, 1.0f));
}

inline float HeadingOf(const Quat& rotation)
{
    return HeadingFromYaw(glm::degrees(2.0f * std::atan2(rotation.z, rotation.w)));
}

} // namespace Quarro::Sandbox::Server
