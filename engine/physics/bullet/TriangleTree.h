#pragma once

#include "engine/base/Math.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <memory>
#include <span>

namespace Quarro::Physics {

/// A bounding-volume tree over triangles, with the angles between neighbours that keep bodies from catching on
/// inner edges. Never changed once built, so any thread may search it.
class TriangleTree {
public:
    /// There is at least one triangle. Both arrays outlive the tree.
    TriangleTree(std::span<const Vec3> vertices, std::span<const int> indices);

    /// Bullet's searches take the shape as mutable, though they only read it.
    btBvhTriangleMeshShape& Shape() const { return *m_Shape; }

private:
    btTriangleIndexVertexArray m_Triangles;
    btTriangleInfoMap m_EdgeAngles;
    std::unique_ptr<btBvhTriangleMeshShape> m_Shape;
};

} // namespace Quarro::Physics
