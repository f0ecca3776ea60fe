#include "engine/physics/bullet/ShapeTests.h"

#include "engine/physics/bullet/Separation.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

namespace Quarro::Physics {
namespace {

/// Shapes this near count as touching, in metres.
constexpr double TouchingGap = 1e-4;
/// A shape that closes in more slowly than this, per metre that it travels, is passing by.
constexpr double SlowestApproach = 1e-5;
constexpr int MostAdvances = 32;

/// Conservative advancement: the nearest points give a plane that separates the shapes, and the mover can always go as
/// far as that plane without touching.
std::optional<Impact> SweepConvex(PlacedShape mover, const btVector3& direction, double distance,
                                  const PlacedShape& target, StartOverlap startOverlap)
{
    const btVector3 start = mover.Pose.getOrigin();
    double travelled = 0.0;
    std::optional<Impact> lastPlane;
    for (int advance = 0; advance < MostAdvances; ++advance) {
        const std::optional<Impact> gap = Separation(mover, target);
        // Shapes that touch exactly have no nearest points; the plane that led there is the answer.
        if (!gap)
            break;
        if (advance == 0 && gap->Distance < -TouchingGap && startOverlap == StartOverlap::Skip)
            return std::nullopt;

        const double approach = -direction.dot(gap->Normal);
        if (approach < SlowestApproach)
            return std::nullopt;
        lastPlane = gap;
        if (gap->Distance <= TouchingGap)
            break;

        travelled += (gap->Distance - TouchingGap / 2.0) / approach;
        if (travelled > distance)
            return std::nullopt;
        mover.Pose.setOrigin(start + direction * travelled);
    }
    if (lastPlane)
        lastPlane->Distance = travelled;
    return lastPlane;
}

std::optional<Impact> OverlapConvex(const PlacedShape& convex, const PlacedShape& target)
{
    std::optional<Impact> gap = Separation(convex, target);
    if (!gap || gap->Distance >= 0.0)
        return std::nullopt;
    gap->Distance = -gap->Distance;
    return gap;
}

/// A triangle has no inside, so the shortest way out of it may lead to its back. A shape that it cuts right through
/// leaves by the front instead: that is how a character that is put into the ground comes up and does not drop out.
std::optional<Impact> OverlapTriangle(const PlacedShape& convex, const PlacedShape& triangle)
{
    std::optional<Impact> overlap = OverlapConvex(convex, triangle);
    if (!overlap || overlap->Distance < convex.Form.getMargin())
        return overlap;

    const auto& corners = static_cast<const btTriangleShape&>(triangle.Form);
    btVector3 front;
    corners.calcNormal(front);
    front = triangle.Pose.getBasis() * front;
    const btVector3 rearmost = convex.Pose(convex.Convex().localGetSupportingVertex(-front * convex.Pose.getBasis()));
    return Impact{(triangle.Pose(corners.getVertexPtr(0)) - rearmost).dot(front), overlap->Point, front};
}

/// Visits the triangles of a mesh that lie near a box, each as a convex shape that faces the way the mesh does.
template <class Visit>
void ForEachTriangle(const PlacedShape& mesh, const Extent& region, Visit visit)
{
    struct Visitor final : btTriangleCallback {
        const btTransform& Pose;
        Visit& Callback;
        bool IsMirrored;

        Visitor(const btTransform& pose, Visit& callback, bool isMirrored)
            : Pose(pose), Callback(callback), IsMirrored(isMirrored)
        {}

        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override
        {
            btTriangleShape triangle(corners[0], corners[IsMirrored ? 2 : 1], corners[IsMirrored ? 1 : 2]);
            triangle.setMargin(0.0);
            Callback(PlacedShape{triangle, Pose});
        }
    };

    const btVector3& scale = mesh.Form.getLocalScaling();
    Visitor visitor(mesh.Pose, visit, scale.x() * scale.y() * scale.z() < 0.0);
    Extent local;
    btTransformAabb(region.Min, region.Max, TouchingGap, mesh.Pose.inverse(), local.Min, local.Max);
    static_cast<const btConcaveShape&>(mesh.Form).processAllTriangles(&visitor, local.Min, local.Max);
}

} // namespace

Extent PlacedShape::Box() const
{
    Extent box;
    Form.getAabb(Pose, box.Min, box.Max);
    return box;
}

std::optional<Impact> TestSweep(const PlacedShape& convex, const btVector3& direction, double distance,
                                const PlacedShape& target, StartOverlap startOverlap)
{
    if (target.Form.isConvex())
        return SweepConvex(convex, direction, distance, target, startOverlap);

    const Extent start = convex.Box();
    Extent path = start;
    path.Min.setMin(start.Min + direction * distance);
    path.Max.setMax(start.Max + direction * distance);

    std::optional<Impact> first;
    ForEachTriangle(target, path, [&](const PlacedShape& triangle) {
        const double reach = first ? first->Distance : distance;
        if (const std::optional<Impact> impact = SweepConvex(convex, direction, reach, triangle, startOverlap))
            first = impact;
    });
    return first;
}

std::optional<Impact> TestOverlap(const PlacedShape& convex, const PlacedShape& target)
{
    if (target.Form.isConvex())
        return OverlapConvex(convex, target);

    std::optional<Impact> deepest;
    ForEachTriangle(target, convex.Box(), [&](const PlacedShape& triangle) {
        const std::optional<Impact> overlap = OverlapTriangle(convex, triangle);
        if (overlap && (!deepest || overlap->Distance > deepest->Distance))
            deepest = overlap;
    });
    return deepest;
}

} // namespace Quarro::Physics
