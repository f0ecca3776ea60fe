/*
 * Finds where a ray first enters a single shape. `TestRay` takes the ray into the shape's own
 * space, where the function for its form offers crossings to a `Crossing` that keeps the nearest,
 * and then brings the result back to the world. The ray's direction must have length 1, as the
 * sphere's formula relies on it. A ray that starts inside a box, ball, capsule or hull does not
 * hit it.
 */
#include "engine/physics/bullet/RayTest.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/ConvexHull.h"
#include "engine/physics/bullet/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>

namespace Quarro::Physics {
namespace {

/// The nearest crossing so far of a ray in a shape's own space.
struct Crossing {
    // Starts as the ray's length, so it is also the limit for the first crossing.
    double Distance;
    std::optional<btVector3> Normal;

    // Refusing negative distances also drops the -1 with which `FirstRoot` reports a miss. The
    // normal may have any length.
    void Offer(double distance, const btVector3& normal)
    {
        if (distance >= 0.0 && distance <= Distance) {
            Distance = distance;
            Normal = normal;
        }
    }
};

/// The smaller root of a t² + 2 b t + c, or a negative number when there is none.
double FirstRoot(double a, double b, double c)
{
    // From 5 m before a ball of radius 1, a = 1, b = -5 and c = 24 leave a discriminant of 1 and a
    // root of 4. An `a` of 0 comes from a ray along a capsule's axis and must not reach the
    // division.
    const double discriminant = b * b - a * c;
    return discriminant < 0.0 || a <= 0.0 ? -1.0 : (-b - std::sqrt(discriminant)) / a;
}

void CrossSphere(const Segment& ray, const btVector3& center, double radius, Crossing& nearest)
{
    const btVector3 offset = ray.Origin - center;
    const double distance = FirstRoot(1.0, offset.dot(ray.Direction), offset.length2() - radius * radius);
    nearest.Offer(distance, offset + ray.Direction * distance);
}

void CrossCapsule(const Segment& ray, double radius, double halfLength, Crossing& nearest)
{
    // Without this, a ray from inside the cylinder would hit the hidden inner half of an end ball.
    const btVector3 onAxis(0.0, std::clamp(ray.Origin.y(), -halfLength, halfLength), 0.0);
    if (ray.Origin.distance2(onAxis) < radius * radius)
        return;

    // Without y the side is a circle. The flattened direction is shorter than 1, but the root
    // still counts metres along the whole ray.
    const btVector3 flatten(1.0, 0.0, 1.0);
    const btVector3 origin = ray.Origin * flatten;
    const btVector3 direction = ray.Direction * flatten;
    const double distance = FirstRoot(direction.length2(), origin.dot(direction), origin.length2() - radius * radius);
    if (std::abs(ray.Origin.y() + ray.Direction.y() * distance) <= halfLength)
        nearest.Offer(distance, origin + direction * distance);

    // Whole balls will do: their inner halves lie within the capsule, so a ray from outside meets
    // its surface first.
    CrossSphere(ray, {0.0, halfLength, 0.0}, radius, nearest);
    CrossSphere(ray, {0.0, -halfLength, 0.0}, radius, nearest);
}

/// The ray is inside the box from the last slab that it enters until the first that it leaves.
void CrossBox(const Segment& ray, const btVector3& halfExtents, Crossing& nearest)
{
    double enter = -BT_LARGE_FLOAT;
    double leave = BT_LARGE_FLOAT;
    btVector3 normal(0.0, 0.0, 0.0);
    for (int axis = 0; axis < 3; ++axis) {
        const double speed = ray.Direction[axis];
        // A ray parallel to the slab would divide by zero. It misses if it starts outside, and
        // otherwise this axis sets no bound.
        if (std::abs(speed) < SIMD_EPSILON) {
            if (std::abs(ray.Origin[axis]) > halfExtents[axis])
                return;
            continue;
        }
        // With a half extent of 1, an origin of -5 and a speed of 1, the near side is -1, entered
        // at 4 and left at 6.
        const double nearSide = std::copysign(halfExtents[axis], -speed);
        if (const double distance = (nearSide - ray.Origin[axis]) / speed; distance > enter) {
            enter = distance;
            normal.setZero();
            normal[axis] = -speed;
        }
        leave = std::min(leave, (-nearSide - ray.Origin[axis]) / speed);
    }
    if (enter <= leave)
        nearest.Offer(enter, normal);
}

/// Crosses triangles of an unscaled mesh. The ray's direction is scaled with it, so distances stay in metres.
class TriangleCrosser final : public btTriangleCallback {
public:
    TriangleCrosser(const Segment& ray, const btVector3& scale, bool hitBackFaces, Crossing& nearest)
        : m_Origin(ray.Origin / scale),
          m_Direction(ray.Direction / scale),
          m_Scale(scale),
          m_HitBackFaces(hitBackFaces),
          m_Nearest(nearest)
    {}

    void Search(const TriangleTree& tree)
    {
        // The tree only picks candidates up to the nearest distance so far; `Cross` does the exact
        // test.
        tree.Shape().performRaycast(this, m_Origin, m_Origin + m_Direction * m_Nearest.Distance);
    }

    void Cross(const btVector3* corners)
    {
        // A ray through a shared edge must not slip between its two triangles.
        constexpr double EdgeSlack = 1e-7;

        const btVector3 firstEdge = corners[1] - corners[0];
        const btVector3 secondEdge = corners[2] - corners[0];
        const btVector3 normal = firstEdge.cross(secondEdge);
        // Positive when the ray runs against the normal, that is, meets the front. Zero means a
        // parallel ray or a triangle without area.
        const double approach = -m_Direction.dot(normal);
        if (approach == 0.0 || (approach < 0.0 && !m_HitBackFaces))
            return;

        const btVector3 offset = m_Origin - corners[0];
        const btVector3 moment = offset.cross(m_Direction);
        // `u` and `v` are the weights of the second and third corner at the crossing; inside the
        // triangle neither is negative and their sum is at most 1.
        const double u = secondEdge.dot(moment) / approach;
        const double v = -firstEdge.dot(moment) / approach;
        // Normals scale inversely to points, hence the division. The sign turns the normal of a
        // back face towards the ray.
        if (u >= -EdgeSlack && v >= -EdgeSlack && u + v <= 1.0 + EdgeSlack)
            m_Nearest.Offer(offset.dot(normal) / approach, normal / m_Scale * std::copysign(1.0, approach));
    }

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override { Cross(corners); }

private:
    btVector3 m_Origin;
    btVector3 m_Direction;
    btVector3 m_Scale;
    bool m_HitBackFaces;
    Crossing& m_Nearest;
};

void CrossHull(const Segment& ray, const Geometry& geometry, Crossing& nearest)
{
    // The faces point outwards, so leaving out back faces keeps just those through which a ray can
    // enter.
    TriangleCrosser crosser(ray, ToBullet(geometry.Size), false, nearest);
    for (const ConvexHull::Triangle& face : geometry.Source->Hull().Faces())
        crosser.Cross(face.data());
}

} // namespace

std::optional<Impact> TestRay(const Segment& ray, const Geometry& geometry, const btTransform& pose, bool hitBackFaces)
{
    // Multiplying from the left applies the inverse rotation, which keeps the length of the
    // direction and thus all distances.
    const Segment local{pose.invXform(ray.Origin), ray.Direction * pose.getBasis(), ray.Length};
    Crossing nearest{ray.Length, std::nullopt};
    switch (geometry.Kind) {
    case Geometry::Form::Box:
        CrossBox(local, ToBullet(geometry.Size), nearest);
        break;
    case Geometry::Form::Sphere:
        CrossSphere(local, {0.0, 0.0, 0.0}, geometry.Radius, nearest);
        break;
    case Geometry::Form::Capsule:
        CrossCapsule(local, geometry.Radius, geometry.HalfLength, nearest);
        break;
    case Geometry::Form::Hull:
        CrossHull(local, geometry, nearest);
        break;
    case Geometry::Form::Triangles:
        TriangleCrosser(local, ToBullet(geometry.Size), hitBackFaces, nearest).Search(geometry.Source->Tree());
        break;
    case Geometry::Form::Nothing:
        break;
    }

    if (!nearest.Normal)
        return std::nullopt;
    return Impact{nearest.Distance, ray.Origin + ray.Direction * nearest.Distance,
                  (pose.getBasis() * *nearest.Normal).normalized()};
}

} // namespace Quarro::Physics
