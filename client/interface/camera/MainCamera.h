#pragma once

#include "client/interface/camera/CameraMode.h"
#include "client/interface/camera/FollowCamera.h"
#include "client/interface/camera/InterpolationLane.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Quarro {

class Camera;
class ICameraTarget;

/// The game's one camera rig, on the object of the render camera. It has two viewpoints and cuts between them: a
/// simple one that it places by hand, and one that follows a target. Lengths are metres and angles degrees.
class MainCamera final : public Component, public Service<MainCamera> {
public:
    /// Whatever projects the world onto the screen in its late update needs this frame's view.
    static constexpr int HookOrder = -100;

    static constexpr float DefaultPedOffset = 1.7f;
    static constexpr float DefaultFieldOfView = 45.0f;
    /// What a vehicle's full speed adds.
    static constexpr float MaxSpeedFieldOfView = 20.0f;
    static constexpr float MaxSpeedDistanceOffset = 1.5f;

    /// The downward pitch that the camera returns to behind a vehicle.
    float DefaultVerticalAngle = 8.0f;
    /// These weigh the look input that holds recentring off.
    float HorizontalSpeed = 5.0f;
    float VerticalSpeed = 2.5f;
    /// Of free flight, in metres a second.
    float MovementSpeed = 10.0f;
    /// The share per second by which the offsets and the distance approach what is wanted.
    float DistanceDamping = 4.0f;

    /// What is wanted of the follow camera: the tracked point's height above the target, its offset in the target's
    /// axes, the distance from it, and the field of view.
    float TargetHeightOffset = 0.0f;
    Vec3 TargetLocalOffset;
    float Distance = 0.0f;
    float FieldOfView = DefaultFieldOfView;

    /// Raised on every change of mode or target. The object is null when nothing is followed.
    Event<CameraMode, SceneObject*> OnChangeTarget;
    /// Raised by `BackToTarget`. The local player answers by having himself followed, or the vehicle that he sits in.
    Event<> OnBackToTarget;

    CameraMode Mode() const { return m_Mode; }
    ICameraTarget* Target() const { return m_TargetTransform ? m_Target : nullptr; }
    SceneObject* TargetTransform() const { return m_TargetTransform.Get(); }
    /// The camera's own position when nothing is followed.
    Vec3 TargetPosition() const;
    /// Of the followed vehicle while the local player drives it; otherwise zero.
    Vec3 DrivenVelocity() const;
    /// The render camera's, as of the last late update.
    Vec3 Position() const { return m_TransformCache; }
    /// The follow camera's pitch, positive downwards.
    float VerticalAngle() const { return m_FollowCamera.Pitch(); }
    Camera& RenderCamera() const { return *m_Camera; }
    /// Off while the player pinches to zoom.
    LookInput& Input() { return m_Input; }

    /// Drops the target.
    void SetMode(CameraMode mode);
    void SetTarget(ICameraTarget& target, CameraMode mode);
    /// Follows the local player, or their vehicle. Only this lets the offsets and the distance change again after one
    /// of the four requests below.
    void BackToTarget();
    void Reset();

    /// These ignore a point that is not finite. Times are milliseconds.
    void SetPosition(const Vec3& position);
    void SetLookPosition(const Vec3& position);
    void InterpolatePosition(const Vec3& from, const Vec3& to, int time, CameraInterpolateMode mode);
    void InterpolateLookPosition(const Vec3& from, const Vec3& to, int time, CameraInterpolateMode mode);

    void ResetTargetOffsetToDefault();
    void ResetDistanceToDefault();
    /// Brings the offsets and the distance to what is wanted at once.
    void InstantTargetUpdate();

    /// The limits of zooming.
    float GetMinDistance() const;
    float GetMaxDistance() const;
    float GetTargetVehicleLength() const;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    bool IsShutDown() const;
    void ResetTarget();
    void Interpolate(std::optional<InterpolationLane>& lane, const Vec3& from, const Vec3& to, int time,
                     CameraInterpolateMode mode);
    void LookAt(const Vec3& point);

    void UpdateFollowing(float deltaSeconds);
    float SpeedShare() const;
    void UpdateRecentering(float deltaSeconds);
    void UpdateFlight();
    void UpdateInterpolation();
    void ShowViewpoint();

    Camera* m_Camera = nullptr;
    Handle<SceneObject> m_SimpleCamera;
    float m_SimpleFieldOfView = DefaultFieldOfView;
    FollowCamera m_FollowCamera;
    bool m_IsFollowCameraShown = false;
    LookInput m_Input;
    Vec3 m_TransformCache;

    CameraMode m_Mode = CameraMode::None;
    ICameraTarget* m_Target = nullptr;
    Handle<SceneObject> m_TargetTransform;
    /// The pivot: a child of the target that looks the way the camera recentres to.
    Handle<SceneObject> m_TargetHelper;
    Subscriptions m_TargetEvents;
    bool m_TargetTracking = true;
    /// Seconds.
    float m_RecenteringDelay = 0.0f;

    std::optional<InterpolationLane> m_PositionLane;
    std::optional<InterpolationLane> m_LookLane;

    bool m_Destroyed = false;
    Subscription m_GameReset;
};

} // namespace Quarro
