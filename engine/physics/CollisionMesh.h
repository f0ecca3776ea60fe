#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {

namespace Physics {
class ConvexHull;
class TriangleTree;
} // namespace Physics

/// Triangles prepared for collision, shared by every collider made from the same template.
/// The tree and the hull are each built on first use, on whichever thread asks; templates ask on a worker.
class CollisionMesh {
public:
    /// A triangle (a, b, c) faces along (b - a) x (c - a). Those that are degenerate, not finite or name a vertex
    /// that does not exist are dropped.
    CollisionMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices);
    ~CollisionMesh();

    bool IsEmpty() const;
    /// Neither may be asked of an empty mesh.
    const Physics::TriangleTree& Tree() const;
    const Physics::ConvexHull& Hull() const;

private:
    struct Data;
    std::unique_ptr<Data> m_Data;
};

} // namespace Quarro
