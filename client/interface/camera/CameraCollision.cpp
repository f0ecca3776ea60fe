/*
 * Shortens the camera's distance in two steps: first to stay before walls, then to back out of
 * people and vehicles at its end. A small ball stands for the camera in both, and the second step
 * can only shorten what the first one gave.
 */
#include "client/interface/camera/CameraCollision.h"

#include "engine/physics/Queries.h"

#include <algorithm>

namespace Quarro {
namespace {

constexpr LayerMask OpaqueLayers = LayerMask::Of(Layer::Default, Layer::Doors);
constexpr LayerMask TransparentLayers = LayerMask::Of(Layer::Ped, Layer::Vehicle);

constexpr float CameraRadius = 0.1f;
/// Obstacles nearer than this to the tracked point are ignored.
constexpr float NearestObstacle = 0.1f;
constexpr int MaxObstacles = 4;

float BeforeWalls(const Vec3& start, const Vec3& away, float reach)
{
    // The ray also sees a wall that the ball is touching at its start.
    const Physics::Filter walls{.Layers = OpaqueLayers, .HitTriggers = false};
    // A wall 2.0 away limits the ball's centre to 1.9; one nearer than the radius gives 0 and not
    // a negative reach.
    if (const auto hit = Physics::CastRay(start, away, reach, walls))
        reach = std::max(hit->Distance - CameraRadius, 0.0f);
    const auto hit = Physics::Cast(Physics::Sphere{start, CameraRadius}, away, reach, walls);
    return hit ? hit->Distance : reach;
}

float OutsideBodies(const Vec3& start, const Vec3& away, float reach)
{
    Physics::Filter bodies{.Layers = TransparentLayers, .HitTriggers = false};
    for (int obstacle = 1; obstacle < MaxObstacles; ++obstacle) {
        // The filter of the last pass refers to that pass's list of bodies, which is gone by now.
        bodies.Accept = nullptr;
        // Slightly smaller than the ball that is cast: that one stops where it touches a body, and
        // touching must not count as being inside on the next pass.
        const auto around = Physics::Overlap(Physics::Sphere{start + away * reach, 0.9f * CameraRadius}, bodies);
        if (around.empty())
            break;

        bodies.Accept = [&](const Collider& collider) { return std::ranges::count(around, &collider) > 0; };
        const auto hit = Physics::Cast(Physics::Sphere{start, CameraRadius}, away, reach, bodies);
        if (!hit)
            break;
        reach = hit->Distance;
    }
    return reach;
}

} // namespace

float FreeCameraDistance(const Vec3& trackedPoint, const Vec3& away, float distance)
{
    if (distance <= NearestObstacle)
        return distance;
    const Vec3 start = trackedPoint + away * NearestObstacle;
    return NearestObstacle + OutsideBodies(start, away, BeforeWalls(start, away, distance - NearestObstacle));
}

} // namespace Quarro
