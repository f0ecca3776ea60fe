#include "engine/physics/bullet/Separation.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>

namespace Quarro::Physics {
namespace {

/// A ball's centre nearer than this to the other's core lies on it, in metres. There the direction between the cores
/// is lost in rounding, and the search turns to its own measure of how deep they overlap.
constexpr double CoreContact = 1e-6;

/// Whether the shape's core is the single point at its origin.
bool IsBall(const btCollisionShape& shape)
{
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        return true;
    case CAPSULE_SHAPE_PROXYTYPE:
        return static_cast<const btCapsuleShape&>(shape).getHalfHeight() == 0.0;
    default:
        return false;
    }
}

btVector3 NearestOnSegment(const btVector3& point, const btVector3& start, const btVector3& end)
{
    const btVector3 along = end - start;
    const double lengthSquared = along.length2();
    if (lengthSquared == 0.0)
        return start;
    return start + along * std::clamp((point - start).dot(along) / lengthSquared, 0.0, 1.0);
}

/// A point above the inside of a triangle is nearest to its foot on the triangle's plane; any other is nearest to one
/// of the edges. The foot is inside when it lies on the inner side of all three edges, turning the way the normal does.
btVector3 NearestOnTriangle(const btVector3& point, const std::array<btVector3, 3>& corners)
{
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const double normalSquared = normal.length2();
    // A triangle whose corners lie on one line has no inside, only its edges.
    bool isAbove = normalSquared > 0.0;
    for (std::size_t edge = 0; edge < corners.size() && isAbove; ++edge) {
        const btVector3& from = corners[edge];
        isAbove = (corners[(edge + 1) % 3] - from).cross(point - from).dot(normal) >= 0.0;
    }
    if (isAbove)
        return point - normal * ((point - corners[0]).dot(normal) / normalSquared);

    btVector3 nearest = corners[0];
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const btVector3 onEdge = NearestOnSegment(point, corners[edge], corners[(edge + 1) % 3]);
        if (onEdge.distance2(point) < nearest.distance2(point))
            nearest = onEdge;
    }
    return nearest;
}

/// The nearest point of a shape's core to a point, both in the shape's own frame; empty for a shape of another kind.
std::optional<btVector3> NearestOnCore(const btCollisionShape& shape, const btVector3& point)
{
    switch (shape.getShapeType()) {
    case TRIANGLE_SHAPE_PROXYTYPE: {
        const auto& triangle = static_cast<const btTriangleShape&>(shape);
        return NearestOnTriangle(point, {triangle.getVertexPtr(0), triangle.getVertexPtr(1), triangle.getVertexPtr(2)});
    }
    case SPHERE_SHAPE_PROXYTYPE:
        return btVector3(0.0, 0.0, 0.0);
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 end(0.0, 0.0, 0.0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        return NearestOnSegment(point, -end, end);
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3& half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
        btVector3 nearest = point;
        nearest.setMax(-half);
        nearest.setMin(half);
        return nearest;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Impact> Separation(const PlacedShape& first, const PlacedShape& second)
{
    if (std::optional<Impact> exact = BallSeparation(first, second))
        return exact;
    return SearchSeparation(first, second);
}

std::optional<Impact> SearchSeparation(const PlacedShape& first, const PlacedShape& second)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&first.Convex(), &second.Convex(), &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.Pose;
    input.m_transformB = second.Pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult)
        return std::nullopt;
    return Impact{result.m_distance, result.m_pointInWorld, result.m_normalOnBInWorld};
}

std::optional<Impact> BallSeparation(const PlacedShape& ball, const PlacedShape& target)
{
    if (!IsBall(ball.Form))
        return std::nullopt;

    // Measured in the target's frame, which the pose only turns and moves, so distances stay as they are.
    const btVector3 center = target.Pose.invXform(ball.Pose.getOrigin());
    const std::optional<btVector3> nearest = NearestOnCore(target.Form, center);
    if (!nearest)
        return std::nullopt;
    const double coreGap = nearest->distance(center);
    if (coreGap < CoreContact)
        return std::nullopt;

    const btVector3 normal = target.Pose.getBasis() * ((center - *nearest) / coreGap);
    const double targetMargin = target.Form.getMargin();
    return Impact{coreGap - ball.Form.getMargin() - targetMargin, target.Pose(*nearest) + normal * targetMargin,
                  normal};
}

} // namespace Quarro::Physics
