/*
 * Keeps a box's centre and size, storing a new value before `ShapeChanged` reports that it
 * differs, and builds scaled geometry from them.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

void BoxCollider::SetCenter(Vec3 center)
{
    if (std::exchange(m_Center, center) != center)
        ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size)
{
    if (std::exchange(m_Size, size) != size)
        ShapeChanged();
}

Physics::Geometry BoxCollider::GeometryAt(Vec3 scale) const
{
    // `Size` takes half extents without sign: 2 at a scale of -3 gives 3, and a flat side gets the
    // smallest size.
    return {.Kind = Physics::Geometry::Form::Box,
            .Center = m_Center * scale,
            .Size = glm::max(glm::abs(m_Size * scale) / 2.0f, Physics::Geometry::SmallestSize)};
}

Collider& BoxCollider::CopyShapeTo(SceneObject& object) const
{
    auto& copy = object.AddComponent<BoxCollider>();
    copy.SetCenter(m_Center);
    copy.SetSize(m_Size);
    return copy;
}

} // namespace Quarro
