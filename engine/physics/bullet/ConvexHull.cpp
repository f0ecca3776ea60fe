/*
 * Wraps a cloud of points in a closed surface of triangles with Bullet's hull computer. When that
 * gives more than 128 corners, it is run again on at most 128 extreme points, so the thinned hull
 * never reaches outside the full one. Without points both lists stay empty.
 */
#include "engine/physics/bullet/ConvexHull.h"

#include "engine/physics/bullet/Convert.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <numbers>

namespace Quarro::Physics {
namespace {

constexpr int MostCorners = 128;

// Needs at least one point. The zeros keep the hull from being shrunk.
void Compute(btConvexHullComputer& computer, std::span<const Vec3> points)
{
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0.0, 0.0);
}

/// The farthest point in each of a number of directions that spiral evenly over the sphere.
std::vector<Vec3> Extremes(std::span<const Vec3> points)
{
    const float goldenAngle = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    std::vector<Vec3> extremes;
    for (int i = 0; i < MostCorners; ++i) {
        // Runs from 1 down to -1, so both poles get a direction. Several directions may pick the
        // same point.
        const float height = 1.0f - 2.0f * static_cast<float>(i) / (MostCorners - 1);
        const float ring = std::sqrt(std::max(1.0f - height * height, 0.0f));
        const float angle = goldenAngle * static_cast<float>(i);
        const Vec3 direction(ring * std::cos(angle), height, ring * std::sin(angle));
        extremes.push_back(
            *std::ranges::max_element(points, {}, [&](Vec3 point) { return glm::dot(point, direction); }));
    }
    return extremes;
}

} // namespace

ConvexHull::ConvexHull(std::span<const Vec3> points)
{
    if (points.empty())
        return;

    btConvexHullComputer computer;
    Compute(computer, points);
    if (computer.vertices.size() > MostCorners)
        Compute(computer, Extremes(points));

    for (int i = 0; i < computer.vertices.size(); ++i)
        m_Corners.push_back(computer.vertices[i]);

    // Each face is a ring of edges, cut here into a fan.
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[face]];
        const int hub = first->getSourceVertex();
        // A face 0, 1, 2, 3 gives (0, 1, 2) and (0, 2, 3), and the edge from 3 back to the hub
        // ends the loop.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace())
            m_Faces.push_back({m_Corners[hub], m_Corners[edge->getSourceVertex()], m_Corners[edge->getTargetVertex()]});
    }
}

} // namespace Quarro::Physics
