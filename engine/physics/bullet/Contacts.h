#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <utility>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace Quarro {
class Collider;
class RigidBody;
} // namespace Quarro

namespace Quarro::Physics {

/// Decides which colliders touch and how they grip, and tells bodies of new touches.
class Contacts {
public:
    /// Bullet takes these rules as functions of the whole process; they keep no state of their own.
    static void InstallRules();

    /// Notes the touches of the step that has just been solved.
    void Collect(btDispatcher& dispatcher);
    void Report();

private:
    struct Touch {
        Handle<RigidBody> Body;
        Handle<Collider> Other;
        Vec3 Point;
        Vec3 Normal;
        Vec3 RelativeVelocity;
    };

    using Pair = std::pair<TrackedId, TrackedId>;

    void Note(const btPersistentManifold& manifold, bool forFirstBody);

    std::vector<Pair> m_Touching;
    /// Sorted.
    std::vector<Pair> m_TouchedBefore;
    std::vector<Touch> m_NewTouches;
};

} // namespace Quarro::Physics
