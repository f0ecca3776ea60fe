/*
 * Small helpers that rebuild vectors, combine rotations, and place or scale scene objects in world
 * space.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::F {

// The result's y holds the world z.
inline Vec2 ToVec2WithXAndZ(const Vec3& v)
{
    return {v.x, v.z};
}

inline Vec3 WithY(const Vec3& v, float y)
{
    return {v.x, y, v.z};
}

inline Vec3 WithXAndZ(const Vec3& v)
{
    return WithY(v, 0.0f);
}

inline Vec3 Inverted(const Vec3& v)
{
    // The reciprocal of each component, not the opposite vector: (2, 4, 5) gives (0.5, 0.25, 0.2).
    // A zero gives infinity.
    return 1.0f / v;
}

/// Turns `direction` until it is no more than `maxAngle` degrees from `reference`.
inline Vec3 ClampDirection(const Vec3& direction, const Vec3& reference, float maxAngle)
{
    // At 90 degrees apart with a limit of 30, the excess is 60, and turning by that much leaves
    // exactly 30.
    const float excess = Math::Angle(direction, reference) - maxAngle;
    return excess > 0.0f ? Math::RotateTowards(direction, reference, excess) : direction;
}

inline Quat CreateRotationAroundAxes(const Vec3& degrees)
{
    // Quaternion products act from right to left: the turn about Forward comes first and the one
    // about Right last. Another order gives another rotation.
    return Math::AngleAxis(degrees.x, Axis::Right) * Math::AngleAxis(degrees.y, Axis::Up) *
           Math::AngleAxis(degrees.z, Axis::Forward);
}

inline Vec3 TransformDirection(const Quat& rotation, const Vec3& direction)
{
    return rotation * direction;
}

inline Quat TransformRotation(const SceneObject& object, const Quat& rotation)
{
    // With the object's rotation on the left, `rotation` is taken in the object's own space.
    return object.Rotation() * rotation;
}

inline void SetY(SceneObject& object, float y)
{
    object.SetPosition(WithY(object.Position(), y));
}

inline float Distance(const SceneObject& object, const Vec3& position)
{
    return glm::distance(object.Position(), position);
}

inline void SetGlobalScale(SceneObject& object, const Vec3& scale)
{
    // Dividing cancels what the parent contributes: a scale of 6 under a parent of 2 needs a local
    // 3. No component of the parent's scale may be zero.
    object.SetLocalScale(object.Parent() ? scale / object.Parent()->Scale() : scale);
}

} // namespace Quarro::F
