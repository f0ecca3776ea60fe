/*
 * Describes the caller's vertex and index arrays to Bullet in place, builds the search tree over
 * them, and then derives the edge angles from the finished shape.
 */
#include "engine/physics/bullet/TriangleTree.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace Quarro::Physics {
namespace {

/// A compressed tree node has 21 bits for its triangle's number.
constexpr int MostCompressedTriangles = 1 << 21;

} // namespace

TriangleTree::TriangleTree(std::span<const Vec3> vertices, std::span<const int> indices)
{
    btIndexedMesh mesh;
    // Indices left over after the last full three are ignored: 7 indices give 2 triangles.
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = sizeof(Vec3);
    mesh.m_vertexType = PHY_FLOAT;
    m_Triangles.addIndexedMesh(mesh, PHY_INTEGER);

    // 2,097,151 triangles still get compressed nodes, 2,097,152 get the larger ones.
    m_Shape = std::make_unique<btBvhTriangleMeshShape>(&m_Triangles, mesh.m_numTriangles < MostCompressedTriangles);
    btGenerateInternalEdgeInfo(m_Shape.get(), &m_EdgeAngles);
}

} // namespace Quarro::Physics
