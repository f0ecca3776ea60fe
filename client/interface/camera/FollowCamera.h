#pragma once

#include "client/interface/camera/OrbitAxis.h"
#include "engine/base/Math.h"

namespace Quarro {

class SceneObject;

/// Hands the look action to the follow camera while it is enabled.
struct LookInput {
    bool Enabled = true;
};

/// A viewpoint that orbits a point on a target, keeps it in the middle of the picture, and comes closer when something
/// is in the way.
class FollowCamera {
public:
    /// The tracked point, in the target's axes.
    Vec3 TrackedOffset;
    /// Metres.
    float Distance = 10.0f;
    /// Degrees.
    float FieldOfView = 45.0f;
    /// Whether it swings round to look the way the pivot does.
    bool Recenters = false;

    void SetDirection(const Quat& rotation);
    /// Degrees, positive downwards.
    float Pitch() const { return m_Pitch.Value(); }

    void Update(const SceneObject& target, const SceneObject& pivot, const Vec2& look, float deltaSeconds);

    Vec3 Position() const { return m_Position; }
    Quat Rotation() const { return Math::FromEuler(m_Pitch.Value(), m_Yaw.Value(), 0.0f); }

private:
    void Aim(const SceneObject& pivot, const Vec2& look, float deltaSeconds);

    OrbitAxis m_Yaw = OrbitAxis::Yaw();
    OrbitAxis m_Pitch = OrbitAxis::Pitch();
    Vec3 m_Position;
};

} // namespace Quarro
