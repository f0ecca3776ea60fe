/*
 * Describes a capsule by centre, radius, height and axis, and calls `ShapeChanged` once a setter
 * has stored a different value. `GeometryAt` turns these into a scaled form whose half length
 * leaves out the round ends.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

void CapsuleCollider::SetCenter(Vec3 center)
{
    if (std::exchange(m_Center, center) != center)
        ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius)
{
    if (std::exchange(m_Radius, radius) != radius)
        ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    if (std::exchange(m_Height, height) != height)
        ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction)
{
    if (std::exchange(m_Direction, direction) != direction)
        ShapeChanged();
}

Physics::Geometry CapsuleCollider::GeometryAt(Vec3 scale) const
{
    // The order of `CapsuleAxis` doubles as the vector index.
    const int along = static_cast<int>(m_Direction);
    const Vec3 radii = glm::abs(m_Radius * scale);
    // The cross-section stays round, so the larger scale across the axis decides. Along Y, radius
    // 0.5 at scale (1, 2, 3) gives 1.5; a height of 4 becomes 8, and the half length 4 - 1.5 =
    // 2.5.
    const float radius = std::max({radii[(along + 1) % 3], radii[(along + 2) % 3], Physics::Geometry::SmallestSize});
    Vec3 axis;
    axis[along] = 1.0f;
    return {.Kind = Physics::Geometry::Form::Capsule,
            .Center = m_Center * scale,
            .Rotation = Math::FromToRotation(Axis::Up, axis),
            .Radius = radius,
            .HalfLength = std::max(std::abs(m_Height * scale[along]) / 2.0f - radius, 0.0f)};
}

Collider& CapsuleCollider::CopyShapeTo(SceneObject& object) const
{
    auto& copy = object.AddComponent<CapsuleCollider>();
    copy.SetCenter(m_Center);
    copy.SetRadius(m_Radius);
    copy.SetHeight(m_Height);
    copy.SetDirection(m_Direction);
    return copy;
}

} // namespace Quarro
