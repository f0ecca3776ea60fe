/*
 * Rejects unusable numbers, then picks a Bullet shape by the geometry's kind and hands it to the
 * caller to own. Hulls copy their scaled corners; triangle meshes share their source's tree.
 */
#include "engine/physics/bullet/Shape.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/ConvexHull.h"
#include "engine/physics/bullet/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Quarro::Physics {
namespace {

std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfExtents)
{
    auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
    // A box's margin lies inside its half extents, so changing it keeps the outer size. Bullet
    // already gives thin boxes less: a smallest half extent of 0.05 keeps 0.005.
    box->setMargin(std::min(box->getMargin(), ShapeMargin));
    return box;
}

std::unique_ptr<btCollisionShape> MakeHull(const ConvexHull& source, Vec3 scale)
{
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(ShapeMargin);
    for (const btVector3& corner : source.Corners())
        hull->addPoint(corner * ToBullet(scale), false);
    // Adding corners skipped the bounds, so they are computed once here, after the margin they
    // include is set.
    hull->recalcLocalAabb();
    return hull;
}

} // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry)
{
    // The centre is checked but not applied.
    if (!IsUsable(geometry.Center) || !IsUsable(geometry.Size) ||
        !IsUsable(Vec3(geometry.Radius, geometry.HalfLength, 0)))
        return nullptr;

    switch (geometry.Kind) {
    case Geometry::Form::Box:
        return MakeBox(geometry.Size);
    case Geometry::Form::Sphere:
        return std::make_unique<btSphereShape>(geometry.Radius);
    case Geometry::Form::Capsule:
        // Bullet wants the length between the cap centres: radius 0.3 and half length 0.5 pass
        // 1.0, standing 1.6 tall.
        return std::make_unique<btCapsuleShape>(geometry.Radius, 2.0 * geometry.HalfLength);
    case Geometry::Form::Hull:
        return MakeHull(geometry.Source->Hull(), geometry.Size);
    case Geometry::Form::Triangles:
        return std::make_unique<btScaledBvhTriangleMeshShape>(&geometry.Source->Tree().Shape(),
                                                              ToBullet(geometry.Size));
    case Geometry::Form::Nothing:
        break;
    }
    return nullptr;
}

} // namespace Quarro::Physics
