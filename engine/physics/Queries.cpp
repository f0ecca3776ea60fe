/*
 * Answers ray, shape and body casts and overlap queries against the current simulation. A query
 * first brings the simulation up to date, then walks the colliders near its path or box, drops
 * those that the filter refuses and tests the rest exactly. Rays go through `Trace`, while
 * spheres, capsules and boxes become Bullet shapes in `WithShape` for `CastShape` or
 * `FindOverlaps`. Results stay in Bullet's terms as `ColliderImpact` until `ToHit` or
 * `CollidersOf` turns them into engine types.
 */
#include "engine/physics/Queries.h"

#include "engine/async/Jobs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/MoverQueries.h"
#include "engine/physics/bullet/Search.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace Quarro::Physics {
namespace {

/// What "any distance" comes to, in metres.
constexpr float LongestCast = 1e5f;
constexpr std::size_t RaysPerJob = 16;

// Changes the simulation, so it has to run on the main thread before any work is handed to jobs.
// Triggers are refreshed only for queries that can see them.
const Simulation& UpToDate(bool withTriggers)
{
    Simulation& simulation = *Simulation::Current();
    simulation.Refresh();
    if (withTriggers)
        simulation.Triggers().Refresh();
    return simulation;
}

bool Passes(const ColliderProxy& collider, LayerMask layers, const Filter& filter)
{
    // The null test on IgnoredBody matters: a collider without a body has a null `Body()`, which
    // would otherwise equal an unset IgnoredBody and be refused. Accept comes last, so it is
    // called only for colliders that pass the other tests.
    return layers.Contains(collider.Owner().Object().GetLayer()) &&
           (!filter.IgnoredBody || collider.Body() != filter.IgnoredBody) &&
           (!filter.Accept || filter.Accept(collider.Owner()));
}

std::optional<Segment> SegmentOf(Vec3 origin, Vec3 direction, float distance)
{
    // Infinity is let through here, since `AnyDistance` is infinite and is cut to LongestCast
    // below. A zero direction has to be refused because it cannot be normalised.
    if (!IsUsable(origin) || !IsUsable(direction) || direction == Vec3() || std::isnan(distance) || distance < 0.0f)
        return std::nullopt;
    return Segment{ToBullet(origin), ToBullet(direction).normalized(), std::min(distance, LongestCast)};
}

std::optional<RayHit> ToHit(const std::optional<ColliderImpact>& impact)
{
    if (!impact)
        return std::nullopt;
    return RayHit{FromBullet(impact->Point), FromBullet(impact->Normal), static_cast<float>(impact->Distance),
                  &impact->Target->Owner()};
}

// Goes by the layers of the command and not those of the filter, which is why `CastRay` copies the
// filter's layers into its command.
std::optional<RayHit> Trace(const Simulation& simulation, const RayCommand& command, const Filter& filter)
{
    std::optional<Segment> ray = SegmentOf(command.Origin, command.Direction, command.Distance);
    if (!ray)
        return std::nullopt;

    std::optional<ColliderImpact> first;
    PathRegion path({ray->Origin, ray->Origin}, ray->Direction, ray->Length);
    ForEachCollider(simulation, path, filter.HitTriggers, [&](const ColliderProxy& collider) {
        if (&collider.Owner().Object() == command.IgnoredObject || !Passes(collider, command.Layers, filter))
            return;
        if (const auto impact = TestRay(*ray, collider.Form(), collider.Placed().Pose, filter.HitBackFaces)) {
            first = {*impact, &collider};
            // Shortening both lengths leaves only nearer hits to find. If a 10 m ray meets a
            // collider at 6 m, the next one is tested over 6 m, so the last hit stored is the
            // nearest.
            path.Length = ray->Length = impact->Distance;
        }
    });
    return ToHit(first);
}

// Each of these hands `use` Bullet's form of the shape, and gives an empty result for one that is not finite.

template <class Use>
auto WithShape(const Capsule& capsule, Use use) -> std::invoke_result_t<Use, PlacedShape>
{
    if (!IsUsable(capsule.Start) || !IsUsable(capsule.End) || !IsUsable(Vec3(capsule.Radius)))
        return {};

    const btVector3 start = ToBullet(capsule.Start);
    const btVector3 axis = ToBullet(capsule.End) - start;
    // Bullet's capsule stands along Y about its middle, and its height is the distance between the
    // end centres, without the caps. Ends at (0, 0, 0) and (0, 2, 0) give a height of 2 and a
    // middle at (0, 1, 0).
    const btCapsuleShape shape(std::max(capsule.Radius, Geometry::SmallestSize), axis.length());
    // A sphere arrives here as a capsule with equal ends, whose zero axis cannot be normalised, so
    // it takes no rotation.
    const btQuaternion rotation =
        axis.fuzzyZero() ? btQuaternion::getIdentity() : shortestArcQuat({0.0, 1.0, 0.0}, axis.normalized());
    // Calling `use` from here keeps the shape on this stack alive while it is needed. The result
    // must not refer to it.
    return use(PlacedShape{shape, btTransform(rotation, start + axis / 2.0)});
}

template <class Use>
auto WithShape(const Sphere& sphere, Use use)
{
    return WithShape(Capsule{sphere.Center, sphere.Center, sphere.Radius}, use);
}

template <class Use>
auto WithShape(const Box& box, Use use) -> std::invoke_result_t<Use, PlacedShape>
{
    if (!IsUsable(box.Center) || !IsUsable(box.HalfExtents) || !IsUsable(box.Rotation))
        return {};

    // Negative half extents count by their size, and a flat box gets a little thickness on its
    // thin axis.
    btBoxShape shape(ToBullet(glm::max(glm::abs(box.HalfExtents), Geometry::SmallestSize)));
    // Bullet keeps a box's outer size when its margin changes, so a smaller margin only makes the
    // corners sharper.
    shape.setMargin(std::min(shape.getMargin(), ShapeMargin));
    return use(PlacedShape{shape, ToBullet(box.Center, box.Rotation)});
}

template <class Shape>
std::optional<RayHit> CastShape(const Shape& shape, Vec3 direction, float distance, const Filter& filter,
                                StartOverlap startOverlap = StartOverlap::Skip)
{
    // Only the direction and length are used. The start comes from the placed shape, so the origin
    // can be zero.
    const std::optional<Segment> path = SegmentOf({}, direction, distance);
    if (!path)
        return std::nullopt;

    return WithShape(shape, [&](const PlacedShape& placed) {
        const auto accept = [&](const ColliderProxy& collider) { return Passes(collider, filter.Layers, filter); };
        return ToHit(FindFirstImpact(UpToDate(filter.HitTriggers), placed, path->Direction, path->Length,
                                     filter.HitTriggers, startOverlap, accept));
    });
}

template <class Shape>
std::vector<ColliderImpact> FindOverlaps(const Shape& shape, const Filter& filter)
{
    return WithShape(shape, [&](const PlacedShape& placed) {
        std::vector<ColliderImpact> overlaps;
        const auto test = [&](const ColliderProxy& collider) {
            if (!Passes(collider, filter.Layers, filter))
                return;
            if (const auto overlap = TestOverlap(placed, collider.Placed()))
                overlaps.push_back({*overlap, &collider});
        };
        // The box only narrows down the candidates. `TestOverlap` then decides on the true shapes.
        ForEachCollider(UpToDate(filter.HitTriggers), BoxRegion{placed.Box()}, filter.HitTriggers, test);
        return overlaps;
    });
}

std::vector<Collider*> CollidersOf(const std::vector<ColliderImpact>& overlaps)
{
    std::vector<Collider*> colliders;
    colliders.reserve(overlaps.size());
    for (const ColliderImpact& overlap : overlaps)
        colliders.push_back(&overlap.Target->Owner());
    return colliders;
}

} // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, const Filter& filter)
{
    return Trace(UpToDate(filter.HitTriggers), {origin, direction, distance, filter.Layers}, filter);
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, const Filter& filter)
{
    // When both ends coincide the direction is zero, so the result is a miss even inside a
    // collider.
    return CastRay(from, to - from, glm::distance(from, to), filter);
}

void CastRays(std::span<const RayCommand> commands, std::span<RayHit> hits, const Filter& filter)
{
    // Refreshing once up front lets the jobs share the simulation as read only. The filter's
    // Accept is called from those jobs, so it must bear being run on several threads at once.
    const Simulation& simulation = UpToDate(filter.HitTriggers);
    // Each ray writes only its own slot, so no lock is needed. A miss overwrites what the slot
    // held before, and slots past the shorter span are left alone.
    Jobs::ParallelFor(std::min(commands.size(), hits.size()), RaysPerJob,
                      [&](std::size_t i) { hits[i] = Trace(simulation, commands[i], filter).value_or(RayHit()); });
}

std::optional<RayHit> Cast(const Sphere& sphere, Vec3 direction, float distance, const Filter& filter)
{
    return CastShape(sphere, direction, distance, filter);
}

std::optional<RayHit> Cast(const Capsule& capsule, Vec3 direction, float distance, const Filter& filter)
{
    return CastShape(capsule, direction, distance, filter);
}

std::optional<RayHit> Cast(const Box& box, Vec3 direction, float distance, const Filter& filter)
{
    return CastShape(box, direction, distance, filter);
}

// Differs from `Cast` in that colliders overlapped at the start are not skipped but can block the
// move.
std::optional<RayHit> CastBlocking(const Capsule& capsule, Vec3 direction, float distance, const Filter& filter)
{
    return CastShape(capsule, direction, distance, filter, StartOverlap::Block);
}

std::optional<RayHit> CastBody(const RigidBody& body, Vec3 direction, float distance)
{
    const std::optional<Segment> path = SegmentOf({}, direction, distance);
    if (!path)
        return std::nullopt;

    const Simulation& simulation = UpToDate(false);
    btRigidBody& native = body.Proxy().Native();
    std::optional<ColliderImpact> first;
    for (const ColliderProxy* own : body.Proxy().Colliders()) {
        // Only convex shapes can be swept, so a body's other colliders take no part.
        if (!own->Shape().isConvex())
            continue;
        // Besides the rules between the two colliders, Bullet's own check between the bodies
        // counts, which covers pairs told to ignore each other, as bodies linked by a constraint
        // can be. A collider without a body has no such check.
        const auto accept = [&](const ColliderProxy& collider) {
            const RigidBody* other = collider.Body();
            return other != &body && own->Meets(collider) &&
                   (!other || native.checkCollideWith(&other->Proxy().Native()));
        };
        // Each further collider is swept only as far as the nearest impact so far, so whatever it
        // finds can replace that impact.
        const double reach = first ? first->Distance : path->Length;
        if (auto impact =
                FindFirstImpact(simulation, own->Placed(), path->Direction, reach, false, StartOverlap::Skip, accept))
            first = impact;
    }
    return ToHit(first);
}

std::vector<Collider*> Overlap(const Sphere& sphere, const Filter& filter)
{
    return CollidersOf(FindOverlaps(sphere, filter));
}

std::vector<Collider*> Overlap(const Capsule& capsule, const Filter& filter)
{
    return CollidersOf(FindOverlaps(capsule, filter));
}

std::vector<Collider*> Overlap(const Box& box, const Filter& filter)
{
    return CollidersOf(FindOverlaps(box, filter));
}

Vec3 ClosestPoint(const Collider& collider, Vec3 point)
{
    // A ball round the point that surely reaches the collider sinks in by its radius less the distance.
    const Bounds bounds = collider.WorldBounds();
    // For a unit cube whose face is 3 m away, the centre is 3.5 m off and the radius comes to at
    // least 3.5 m. The ball sinks in by the radius less 3, so the last line steps back 3 m against
    // the normal.
    const float radius = glm::distance(point, bounds.Center()) + glm::length(bounds.Extents());
    const Filter onlyThis{.Layers = LayerMask::All(), .Accept = [&](const Collider& met) { return &met == &collider; }};
    const std::optional<RayHit> overlap = DeepestOverlap({point, point, radius}, onlyThis);
    // For a point inside, the depth exceeds the radius and the difference is negative. The clamp
    // to 0 then gives back the point itself.
    return overlap ? point - overlap->Normal * std::max(radius - overlap->Distance, 0.0f) : point;
}

std::optional<RayHit> DeepestOverlap(const Capsule& capsule, const Filter& filter)
{
    const std::vector<ColliderImpact> overlaps = FindOverlaps(capsule, filter);
    if (overlaps.empty())
        return std::nullopt;
    // For an overlap, Distance holds how deep the shapes sink into each other, not a distance
    // travelled.
    return ToHit(*std::ranges::max_element(overlaps, {}, &ColliderImpact::Distance));
}

} // namespace Quarro::Physics
