/*
 * Describes a mesh to the physics side as a hull or as loose triangles, decided anew at each call
 * from the convex flag, the trigger flag and the body.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

void MeshCollider::SetConvex(bool isConvex)
{
    if (std::exchange(m_IsConvex, isConvex) != isConvex)
        ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh)
{
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

Physics::Geometry MeshCollider::GeometryAt(Vec3 scale) const
{
    using Physics::Geometry;
    // Gives a geometry of kind `Nothing`, so nobody asks an empty mesh for its tree or hull.
    if (!m_Mesh || m_Mesh->IsEmpty())
        return {};

    // Keeps the sign, so a mirrored mesh stays mirrored: -0.0002 becomes -0.001, and 0 becomes
    // 0.001.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = std::copysign(std::max(std::abs(scale[axis]), Geometry::SmallestSize), scale[axis]);
    const RigidBody* body = Body();
    const bool needsVolume = m_IsConvex || IsTrigger() || (body && !body->IsKinematic());
    return {.Kind = needsVolume ? Geometry::Form::Hull : Geometry::Form::Triangles, .Size = scale, .Source = m_Mesh};
}

Collider& MeshCollider::CopyShapeTo(SceneObject& object) const
{
    auto& copy = object.AddComponent<MeshCollider>();
    copy.SetSharedMesh(m_Mesh);
    copy.SetConvex(m_IsConvex);
    return copy;
}

} // namespace Quarro
