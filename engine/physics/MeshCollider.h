#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>

namespace Quarro {

/// The triangles of a mesh, or their convex hull.
/// Loose triangles enclose nothing, so for a trigger or on a body that is not kinematic the hull is always used.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool IsConvex() const { return m_IsConvex; }
    void SetConvex(bool isConvex);

    Physics::Geometry GeometryAt(Vec3 scale) const override;

private:
    Collider& CopyShapeTo(SceneObject& object) const override;

    std::shared_ptr<const CollisionMesh> m_Mesh;
    bool m_IsConvex = false;
};

} // namespace Quarro
