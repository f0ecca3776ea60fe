#pragma once

#include "engine/async/Task.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace Quarro {

class MapObjectPlace;
class RigidBody;

/// Carries a map object to a pose, in real time. While it lives the object has a kinematic body, so that it shoves what
/// it meets. It ends by having the object destroy it.
class Movement {
public:
    explicit Movement(MapObjectPlace& mapObject) : m_MapObject(mapObject) {}
    ~Movement();
    Movement(const Movement&) = delete;
    Movement& operator=(const Movement&) = delete;

    /// Starts again from the present pose. `speed` is metres a second, and also sets the pace of the turn. With nowhere
    /// to go, or no speed to get there, it ends at once.
    void SetTarget(const Vec3& position, const Quat& rotation, float speed);

private:
    Routine RunLoop();
    /// False once it has arrived.
    bool Update();
    void CreateRigidbody();

    MapObjectPlace& m_MapObject;
    Vec3 m_StartPosition;
    Quat m_StartRotation;
    Vec3 m_TargetPosition;
    Quat m_TargetRotation;
    /// Seconds.
    double m_StartTime = 0.0;
    float m_PositionDuration = 0.0f;
    float m_RotationDuration = 0.0f;
    Handle<RigidBody> m_Rigidbody;
    Routine m_Loop;
};

} // namespace Quarro
