/*
 * Turns the game's requests into one rendered view. Two viewpoints exist side by side: a scene
 * object placed by hand and an orbiting follow camera. Each late update first lets at most one of
 * flight, following or interpolation change them, then copies the one on show to the rig's own
 * object and the render camera. Two flags work apart from the mode: `m_TargetTracking` lets
 * offsets and distance approach the wanted values, and `m_IsFollowCameraShown` picks the
 * viewpoint. A change of mode or target first releases the former target's subscriptions and
 * pivot.
 */
#include "client/interface/camera/MainCamera.h"

#include "client/core/Game.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/interface/camera/ICameraTarget.h"
#include "client/interface/camera/IFramedVehicle.h"
#include "engine/async/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr Vec3 ResetPosition{33.0f, 90.0f, 582.0f};
constexpr Vec3 ResetAngles{5.0f, 183.0f, 0.0f};

constexpr float PedDistance = 4.0f;
constexpr float PedMinDistance = 1.0f;
constexpr float PedMaxDistance = 5.0f;
/// Behind a vehicle, these come on top of its length.
constexpr float VehicleLengthFactor = 1.05f;
constexpr float VehicleDistance = 2.0f;
constexpr float VehicleMinDistance = 0.5f;
constexpr float VehicleMaxDistance = 3.5f;

// Replaces `DistanceDamping` while look input is off, so the distance answers faster: at 60 frames
// a second the share is about 0.17 a frame instead of 0.07.
constexpr float PinchDamping = 10.0f;
/// Metres a second.
constexpr float FullSpeed = 80.0f;
constexpr float RecenteringSpeed = 0.25f;
constexpr float LookThreshold = 0.1f;
constexpr float RecenteringPauseSeconds = 3.0f;

constexpr float FastFlightFactor = 10.0f;
// For one unit of look input, with no frame time in it: an input of 40 turns the view by 1 degree.
constexpr float FlightLookDegrees = 0.025f;
// A squared length: it stands for points within 0.00001 metres of each other.
constexpr float SamePointSquared = 1e-10f;

/// Zero while there are no controls.
Vec2 ReadLook()
{
    MainControls* controls = MainControls::Find();
    return controls ? controls->Main().Look().ReadVector() : Vec2(0.0f);
}

// Accepts null and targets that are not vehicles. The cast then gives null and the framing is all
// zeros, so callers need no check of their own.
VehicleFraming FramingOf(const ICameraTarget* target)
{
    const auto* vehicle = dynamic_cast<const IFramedVehicle*>(target);
    return vehicle ? vehicle->Framing() : VehicleFraming();
}

float KeyAxis(Key positive, Key negative)
{
    const InputDevices& devices = InputDevices::Get();
    return static_cast<float>(devices.IsPressed(Control::Of(positive))) -
           static_cast<float>(devices.IsPressed(Control::Of(negative)));
}

} // namespace

Vec3 MainCamera::TargetPosition() const
{
    return (m_TargetTransform ? *m_TargetTransform : Object()).Position();
}

void MainCamera::SetMode(CameraMode mode)
{
    if (IsShutDown())
        return;
    ResetTarget();
    m_Mode = mode;
    if (DeviceInput* input = DeviceInput::Find(); input && mode == CameraMode::Fly)
        input->Enable();
    // Raised last, so that listeners already find the new mode in place and the old target gone.
    OnChangeTarget.Raise(mode, nullptr);
}

// The order matters. `ResetTarget` clears the shown flag and destroys the old pivot, so it runs
// before the new ones are set. The two defaults read the mode and the target, so they run after
// both are known.
void MainCamera::SetTarget(ICameraTarget& target, CameraMode mode)
{
    if (IsShutDown())
        return;
    ResetTarget();
    m_Target = &target;
    m_TargetTransform = &target.Transform();
    m_Mode = mode;
    m_TargetHelper = &SceneObject::Create("Camera Target", &target.Transform());
    m_IsFollowCameraShown = true;

    ResetTargetOffsetToDefault();
    ResetDistanceToDefault();
    if (mode == CameraMode::Ped || mode == CameraMode::Vehicle)
        m_FollowCamera.SetDirection(target.Transform().Rotation());

    // `ResetTarget` clears these subscriptions, so a former target can no longer change the mode
    // or the distance.
    m_TargetEvents.push_back(target.OnDestroyed.Subscribe([this] { SetMode(CameraMode::None); }));
    m_TargetEvents.push_back(target.OnLengthChanged.Subscribe([this] { ResetDistanceToDefault(); }));
    OnChangeTarget.Raise(mode, &target.Transform());
}

// Only lets tracking resume. The cut back to the follow camera comes from the `SetTarget` call
// that a listener makes in answer, as nothing else sets `m_IsFollowCameraShown`.
void MainCamera::BackToTarget()
{
    m_TargetTracking = true;
    OnBackToTarget.Raise();
}

void MainCamera::Reset()
{
    SetMode(CameraMode::None);
    m_SimpleCamera->SetPose(ResetPosition, Math::FromEuler(ResetAngles));
}

void MainCamera::SetPosition(const Vec3& position)
{
    if (!Math::IsFinite(position))
        return;
    // This cuts to the simple camera and freezes the follow camera's offsets and distance, while
    // the mode and the target stay as they are.
    m_TargetTracking = m_IsFollowCameraShown = false;
    m_SimpleCamera->SetPosition(position);
}

void MainCamera::SetLookPosition(const Vec3& position)
{
    if (!Math::IsFinite(position))
        return;
    m_TargetTracking = m_IsFollowCameraShown = false;
    LookAt(position);
}

void MainCamera::InterpolatePosition(const Vec3& from, const Vec3& to, int time, CameraInterpolateMode mode)
{
    Interpolate(m_PositionLane, from, to, time, mode);
}

void MainCamera::InterpolateLookPosition(const Vec3& from, const Vec3& to, int time, CameraInterpolateMode mode)
{
    Interpolate(m_LookLane, from, to, time, mode);
}

// A vehicle is tracked at half its height, so one 1.5 metres high gives 0.75.
void MainCamera::ResetTargetOffsetToDefault()
{
    TargetLocalOffset = Vec3(0.0f);
    if (m_Mode == CameraMode::Vehicle)
        TargetHeightOffset = 0.5f * FramingOf(Target()).Height;
    else
        TargetHeightOffset = m_Mode == CameraMode::Ped ? DefaultPedOffset : 0.0f;
}

// A vehicle 4 metres long gives 4 * 1.05 + 2 = 6.2 metres. Modes other than these three keep the
// distance they had.
void MainCamera::ResetDistanceToDefault()
{
    if (m_Mode == CameraMode::None)
        Distance = 0.0f;
    else if (m_Mode == CameraMode::Ped)
        Distance = PedDistance;
    else if (m_Mode == CameraMode::Vehicle)
        Distance = GetTargetVehicleLength() * VehicleLengthFactor + VehicleDistance;
}

// Passes a whole second as the frame time, which makes the share 4 at the default damping. It
// works even while tracking is off. In vehicle mode a running recentring pause also gets a second
// shorter.
void MainCamera::InstantTargetUpdate()
{
    if (Target())
        UpdateFollowing(1.0f);
}

// With `GetMaxDistance`, a vehicle 4 metres long may be viewed from 4.5 to 7.5 metres. Outside the
// ped and vehicle modes both limits are zero.
float MainCamera::GetMinDistance() const
{
    if (m_Mode == CameraMode::Vehicle)
        return GetTargetVehicleLength() + VehicleMinDistance;
    return m_Mode == CameraMode::Ped ? PedMinDistance : 0.0f;
}

float MainCamera::GetMaxDistance() const
{
    if (m_Mode == CameraMode::Vehicle)
        return GetTargetVehicleLength() + VehicleMaxDistance;
    return m_Mode == CameraMode::Ped ? PedMaxDistance : 0.0f;
}

float MainCamera::GetTargetVehicleLength() const
{
    return FramingOf(Target()).Length;
}

void MainCamera::OnCreate()
{
    m_Camera = Object().GetComponent<Camera>();
    if (!m_Camera)
        m_Camera = &Object().AddComponent<Camera>();
    // The render camera's own setting becomes the resting field of view of both viewpoints.
    FieldOfView = m_FollowCamera.FieldOfView = m_SimpleFieldOfView = m_Camera->FieldOfView;

    m_SimpleCamera = &SceneObject::Create("Simple Camera");
    // Starting from the rig's pose keeps the first `ShowViewpoint` from moving the picture.
    m_SimpleCamera->SetPose(Object().Position(), Object().Rotation());
    m_TransformCache = Object().Position();
    m_GameReset = Game::OnReset.Subscribe([this] { Reset(); });
}

void MainCamera::OnLateUpdate()
{
    if (m_Mode == CameraMode::Fly)
        UpdateFlight();
    else if (Target() && m_TargetTracking)
        UpdateFollowing(Time::UnscaledDelta());
    else if (m_Mode == CameraMode::Interpolate)
        UpdateInterpolation();

    // Runs after the updates above, so the picture shows this frame's changes. The cache comes
    // last for the same reason.
    ShowViewpoint();
    m_TransformCache = Object().Position();
}

void MainCamera::OnDestroy()
{
    // From here on `SetMode` and `SetTarget` return at once, so a late call cannot attach a new
    // target.
    m_Destroyed = true;
    m_GameReset.Reset();
    m_TargetEvents.clear();
    m_TargetTransform.Reset();
}

bool MainCamera::IsShutDown() const
{
    return m_Destroyed || Game::IsQuitting();
}

void MainCamera::ResetTarget()
{
    // Tests the raw pointer and not `Target()`, which is already null once the target's object has
    // gone. The subscriptions and the pivot still need releasing then.
    if (!m_Target)
        return;
    m_TargetEvents.clear();
    m_Target = nullptr;
    m_TargetTransform.Reset();
    m_FollowCamera.Recenters = m_IsFollowCameraShown = false;
    // The pivot hangs below the target and may have gone with it.
    if (m_TargetHelper)
        m_TargetHelper->Destroy();
}

void MainCamera::Interpolate(std::optional<InterpolationLane>& lane, const Vec3& from, const Vec3& to, int time,
                             CameraInterpolateMode mode)
{
    // One test covers both points, as a NaN or an infinity in either makes the difference
    // non-finite.
    if (!Math::IsFinite(to - from))
        return;
    m_TargetTracking = false;
    // The other lane is left alone, so a position and a look request made one after the other run
    // together.
    lane.emplace(from, to, time, mode, Time::UnscaledNow());
    SetMode(CameraMode::Interpolate);
}

void MainCamera::LookAt(const Vec3& point)
{
    const Vec3 toPoint = point - m_SimpleCamera->Position();
    // Equal points give no direction to look in, so a fixed axis stands in for it.
    const Quat rotation = Math::LookRotation(Math::LengthSquared(toPoint) < SamePointSquared ? Axis::Right : toPoint);
    if (Math::IsFinite(rotation))
        m_SimpleCamera->SetRotation(rotation);
}

// Needs a live target, which both callers check. The offset and distance close a share of the gap
// on each call, while the field of view follows the speed directly. For a vehicle that the local
// player drives at 40 metres a second, half of `FullSpeed`, the eased share is 0.5: 10 degrees
// wider and 0.75 metres further away.
void MainCamera::UpdateFollowing(float deltaSeconds)
{
    const float share = (m_Input.Enabled ? DistanceDamping : PinchDamping) * deltaSeconds;
    const float speed = SpeedShare();
    if (m_Mode == CameraMode::Vehicle)
        UpdateRecentering(deltaSeconds);

    // The height stays vertical however the target tilts.
    const Vec3 offset = TargetLocalOffset + m_TargetTransform->InverseTransformDirection(Axis::Up * TargetHeightOffset);
    // Each offset is blended from the last, so a single non-finite one would stay in it for good.
    if (Math::IsFinite(offset))
        m_FollowCamera.TrackedOffset = Math::Lerp(m_FollowCamera.TrackedOffset, offset, share);
    m_FollowCamera.Distance = Math::Lerp(m_FollowCamera.Distance, Distance + MaxSpeedDistanceOffset * speed, share);
    m_FollowCamera.FieldOfView = FieldOfView + MaxSpeedFieldOfView * speed;
    m_TargetHelper->SetLocalPosition(m_FollowCamera.TrackedOffset);
}

Vec3 MainCamera::DrivenVelocity() const
{
    const bool isDriving = m_Mode == CameraMode::Vehicle && Target() && FramingOf(m_Target).IsDrivenByLocalPlayer;
    return isDriving ? m_Target->Velocity() : Vec3();
}

/// 0 at rest and 1 at full speed, eased.
float MainCamera::SpeedShare() const
{
    // Only motion along the target's own length counts, not sliding or falling. Reversing widens
    // the view as much as driving forwards.
    const float forward = m_TargetTransform->InverseTransformDirection(DrivenVelocity()).z;
    return Math::IsFinite(forward) ? Math::SmoothStep(0.0f, 1.0f, std::abs(forward) / FullSpeed) : 0.0f;
}

// Look input restarts the pause, the pause then runs down even at a standstill, and only after
// that does motion bring the view back. With input off, look counts as zero and cannot restart the
// pause.
void MainCamera::UpdateRecentering(float deltaSeconds)
{
    const Vec2 look = m_Input.Enabled ? glm::abs(ReadLook() * Vec2(HorizontalSpeed, VerticalSpeed)) : Vec2(0.0f);
    const float forward = m_TargetTransform->InverseTransformDirection(m_Target->Velocity()).z;

    m_FollowCamera.Recenters = false;
    if (std::max(look.x, look.y) >= LookThreshold) {
        m_RecenteringDelay = RecenteringPauseSeconds - deltaSeconds;
    } else if (m_RecenteringDelay > 0.0f) {
        m_RecenteringDelay -= deltaSeconds;
    } else if (std::abs(forward) > RecenteringSpeed) {
        // In reverse the pivot is turned round, so the camera faces the way the vehicle travels.
        m_TargetHelper->SetLocalEulerAngles({DefaultVerticalAngle, forward < 0.0f ? 180.0f : 0.0f, 0.0f});
        m_FollowCamera.Recenters = true;
    }
}

void MainCamera::UpdateFlight()
{
    MainControls& controls = MainControls::Get();
    const float speed = MovementSpeed * (controls.OnFoot().Jump().IsPressed() ? FastFlightFactor : 1.0f);
    const Vec3 push(controls.Main().MoveX().ReadFloat(), KeyAxis(Key::Q, Key::E),
                    controls.OnFoot().MoveY().ReadFloat());
    // The push is in the camera's own axes, so forwards follows the pitch too. Flight uses scaled
    // time, unlike following and interpolation.
    m_SimpleCamera->SetPosition(m_SimpleCamera->Position() +
                                m_SimpleCamera->Rotation() * push * (speed * Time::Delta()));

    const Vec2 turn = ReadLook() * FlightLookDegrees;
    const Vec3 angles = m_SimpleCamera->LocalEulerAngles();
    m_SimpleCamera->SetLocalEulerAngles({angles.x - turn.y, angles.y + turn.x, 0.0f});
}

void MainCamera::UpdateInterpolation()
{
    // Read before `Advance`, which ends the lane on its last step. The look thus still follows the
    // camera in that final frame, and it is aimed from the position just set.
    const bool isMoving = m_PositionLane && m_PositionLane->IsActive();
    if (isMoving)
        m_SimpleCamera->SetPosition(m_PositionLane->Advance(Time::UnscaledNow()));
    // A look that has ended stays on its last point while the camera moves on.
    if (m_LookLane && (isMoving || m_LookLane->IsActive()))
        LookAt(m_LookLane->Advance(Time::UnscaledNow()));
}

// Both branches write the pose and the field of view, so a cut leaves nothing behind from the
// other viewpoint. The orbit takes look input only while it is on show.
void MainCamera::ShowViewpoint()
{
    if (m_IsFollowCameraShown && Target()) {
        m_FollowCamera.Update(*m_TargetTransform, *m_TargetHelper, m_Input.Enabled ? ReadLook() : Vec2(0.0f),
                              Time::UnscaledDelta());
        Object().SetPose(m_FollowCamera.Position(), m_FollowCamera.Rotation());
        m_Camera->FieldOfView = m_FollowCamera.FieldOfView;
    } else {
        Object().SetPose(m_SimpleCamera->Position(), m_SimpleCamera->Rotation());
        m_Camera->FieldOfView = m_SimpleFieldOfView;
    }
}

} // namespace Quarro
