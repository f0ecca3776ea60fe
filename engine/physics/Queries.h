#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Quarro {

class Collider;
class RigidBody;
class SceneObject;

/// Where a ray or a moving shape first met a collider. The pointer is good until the end of the frame.
struct RayHit {
    Vec3 Point{0.0f};
    /// Of unit length, away from the collider.
    Vec3 Normal{0.0f};
    /// How far the ray or shape travelled, in metres.
    float Distance = 0.0f;
    /// `Target->Object()` is the collider's object and `Target->BodyObject()` its body's.
    Collider* Target = nullptr;
};

namespace Physics {

inline constexpr float AnyDistance = std::numeric_limits<float>::infinity();

/// Which colliders a query sees: `{.Layers = mask, .HitTriggers = false}`.
struct Filter {
    LayerMask Layers = LayerMask::Default();
    bool HitTriggers = true;
    /// Whether rays stop at the back of a mesh's triangles. Shapes always do.
    bool HitBackFaces = false;
    /// This body's colliders are passed over.
    const RigidBody* IgnoredBody = nullptr;
    /// When given, only colliders that it accepts count. It must not change the scene.
    std::function<bool(const Collider&)> Accept = nullptr;
};

/// The shapes that can be cast and overlapped, in world space.
struct Sphere {
    Vec3 Center;
    float Radius;
};

struct Capsule {
    /// The centres of the two end spheres.
    Vec3 Start;
    Vec3 End;
    float Radius;
};

struct Box {
    Vec3 Center;
    Vec3 HalfExtents;
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Queries run on the main thread and see every change made so far. A direction need not be of unit length. A cast
// passes over the colliders that it starts inside, and one with a value that is not finite hits nothing.

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance = AnyDistance, const Filter& filter = {});
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, const Filter& filter = {});
std::optional<RayHit> Cast(const Sphere& sphere, Vec3 direction, float distance, const Filter& filter = {});
std::optional<RayHit> Cast(const Capsule& capsule, Vec3 direction, float distance, const Filter& filter = {});
std::optional<RayHit> Cast(const Box& box, Vec3 direction, float distance, const Filter& filter = {});
/// Casts all the solid colliders of a body against whatever they would collide with.
std::optional<RayHit> CastBody(const RigidBody& body, Vec3 direction, float distance);

std::vector<Collider*> Overlap(const Sphere& sphere, const Filter& filter = {});
std::vector<Collider*> Overlap(const Capsule& capsule, const Filter& filter = {});
std::vector<Collider*> Overlap(const Box& box, const Filter& filter = {});

/// The point of a convex collider that is nearest to `point`: that point itself when it lies inside.
Vec3 ClosestPoint(const Collider& collider, Vec3 point);

struct RayCommand {
    Vec3 Origin{0.0f};
    Vec3 Direction{0.0f};
    float Distance = 0.0f;
    LayerMask Layers = LayerMask::Default();
    /// The colliders on this object are passed over, so that a ray cast from or to something can ignore its own
    /// shapes. It is only compared, never read.
    const SceneObject* IgnoredObject = nullptr;
};

/// Casts many rays on the workers and returns when all are done. Each command's own layers take the place of the
/// filter's, and its ignored object adds to the filter's exclusions. `hits` is as long as `commands`; a miss leaves a
/// distance of 0 and no target.
void CastRays(std::span<const RayCommand> commands, std::span<RayHit> hits, const Filter& filter = {});

} // namespace Physics
} // namespace Quarro
