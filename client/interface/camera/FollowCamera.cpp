/*
 * Turns yaw and pitch by the look input, then places the camera behind the tracked point at the
 * distance that obstacles allow. A rotation, tracked point or pivot direction that is not finite
 * is not used, so one bad transform does not spoil the camera's state.
 */
#include "client/interface/camera/FollowCamera.h"

#include "client/interface/camera/CameraCollision.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

void FollowCamera::SetDirection(const Quat& rotation)
{
    const Vec3 angles = Math::IsFinite(rotation) ? Math::ToEuler(rotation) : Vec3(0.0f);
    m_Pitch.SetValue(angles.x);
    m_Yaw.SetValue(angles.y);
}

void FollowCamera::Update(const SceneObject& target, const SceneObject& pivot, const Vec2& look, float deltaSeconds)
{
    Aim(pivot, look, deltaSeconds);

    const Vec3 trackedPoint = target.Position() + target.TransformDirection(TrackedOffset);
    const Vec3 away = Rotation() * Axis::Back;
    // Otherwise the camera keeps its last position.
    if (Math::IsFinite(trackedPoint))
        m_Position = trackedPoint + away * FreeCameraDistance(trackedPoint, away, Distance);
}

void FollowCamera::Aim(const SceneObject& pivot, const Vec2& look, float deltaSeconds)
{
    m_Yaw.Turn(look.x, deltaSeconds);
    m_Pitch.Turn(-look.y, deltaSeconds);
    // A pivot without a usable direction stops the recentering just as the switch does.
    if (Recenters && Math::IsFinite(pivot.Forward())) {
        const Vec3 center = Math::ToEuler(Math::LookRotation(pivot.Forward()));
        m_Yaw.Recenter(center.y, deltaSeconds);
        m_Pitch.Recenter(center.x, deltaSeconds);
    } else {
        m_Yaw.StopRecentering();
        m_Pitch.StopRecentering();
    }
}

} // namespace Quarro
