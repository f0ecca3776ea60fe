/*
 * Describes a sphere by a centre and radius, reports real changes through `ShapeChanged()`, and
 * gives its scaled geometry or a copy on another object.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

void SphereCollider::SetCenter(Vec3 center)
{
    if (std::exchange(m_Center, center) != center)
        ShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
    if (std::exchange(m_Radius, radius) != radius)
        ShapeChanged();
}

Physics::Geometry SphereCollider::GeometryAt(Vec3 scale) const
{
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -2, 3) gives 1.5.
    const Vec3 radii = glm::abs(m_Radius * scale);
    return {.Kind = Physics::Geometry::Form::Sphere,
            .Center = m_Center * scale,
            .Radius = std::max({radii.x, radii.y, radii.z, Physics::Geometry::SmallestSize})};
}

Collider& SphereCollider::CopyShapeTo(SceneObject& object) const
{
    auto& copy = object.AddComponent<SphereCollider>();
    copy.SetCenter(m_Center);
    copy.SetRadius(m_Radius);
    return copy;
}

} // namespace Quarro
