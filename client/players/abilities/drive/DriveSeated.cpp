/*
 * Keeps a seated player's pose in step with the steering and takes the player out again. Sit sets
 * the state that ExitFromVehicle requires, so a request to leave at any other stage does nothing.
 * ExitFromVehicle picks a seat and a side, and clip times then call StepDown, which frees the
 * body, and FinishGettingOut, which closes the door or leaves it open. A boat, or a vehicle
 * blocked on the sides tried, ends the ability without a clip.
 */
#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/drive/DoorSprings.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/bikes/Bicycle.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/world/clips/VehicleAnimationGroup.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarro {

namespace {

using Definitions::VehicleType;
using Vehicles::Controllers::Bicycle;
using Vehicles::Controllers::Bike;

constexpr float SpeedometerSeconds = 0.1f;
constexpr float KilometresPerHour = 3.6f;
/// The share of full lock below which the driver sits straight. A cyclist keeps pedalling through gentle bends.
constexpr float SteeringThreshold = 0.01f;
constexpr float BicycleSteeringThreshold = 0.5f;
constexpr float AboveRoof = 1.0f;

// Normalised times of the clip that gets out.
constexpr float LetGoOfDoor = 0.23f;
constexpr float SteppedDown = 0.8f;

/// -1 at full left, 1 at full right. A rider goes with the lean, except on a scooter.
float SteeringRatio(const Drive::Vehicle& vehicle)
{
    const auto* bike = dynamic_cast<const Bike*>(&vehicle);
    // A bike with no animation group counts as one that leans; "bikev" falls through to the
    // steering angle.
    if (bike && !(bike->AnimationGroup && bike->AnimationGroup->Name() == "bikev"))
        return bike->LeanAngle() / Bike::MaxLeanAngle;
    // A vehicle that cannot steer reads as straight ahead instead of dividing by zero.
    return vehicle.MaxSteerAngle() == 0.0f ? 0.0f : vehicle.SteerAngle() / vehicle.MaxSteerAngle();
}

void HoldAt(const StateRef& state, float normalizedTime)
{
    // The clip serves as a row of poses: at speed 0 it stays where it is put, so a ratio of 0.5
    // shows the pose halfway through.
    if (state) {
        state->SetSpeed(0.0f);
        state->SetNormalizedTime(normalizedTime);
    }
}

} // namespace

void Drive::Sit()
{
    m_DriveState = m_SelectedSeat->IsDriver() ? DriveState::SitDriver : DriveState::SitPassenger;
    // Where there is no passenger clip, a passenger borrows the driver's, though the state remains
    // SitPassenger.
    const ClipRef passengerClip = m_SelectedSeat->IsDriver() ? nullptr : Clip(Animation::SitPassenger);
    Play(passengerClip ? passengerClip : Clip(Animation::SitDriver), 0.0f);
}

void Drive::UpdateSpeedometer()
{
    if (!IsLocalPlayer())
        return;
    // The frame that uses up the delay does not send. At 0.03 s a frame the delay falls from 0.1
    // to -0.02 in four frames, and the fifth sends.
    if (m_UpdateSpeedDelay > 0.0f) {
        m_UpdateSpeedDelay -= Time::Delta();
        return;
    }
    m_UpdateSpeedDelay = SpeedometerSeconds;
    WebViewSystem::ExecuteJavaScript(
        fmt::format("interface('Hud').setSpeed({:.3f})", m_SelectedVehicle->Speed() * KilometresPerHour));
}

void Drive::ShowSteering()
{
    const VehicleType type = m_SelectedVehicle->Type();
    if (type == VehicleType::Helicopter)
        return;

    const float ratio = SteeringRatio(*m_SelectedVehicle);
    // At a ratio of -0.6 a cyclist gets DriveLeft held at 0.6; at 0.3 the bend is too gentle, and
    // the clip's time follows the pedals instead.
    if (std::abs(ratio) > (type == VehicleType::Bike ? BicycleSteeringThreshold : SteeringThreshold))
        HoldAt(Play(Clip(ratio > 0.0f ? Animation::DriveRight : Animation::DriveLeft)), std::abs(ratio));
    else if (const auto* bicycle = dynamic_cast<const Bicycle*>(m_SelectedVehicle.Get()))
        HoldAt(Play(Clip(Animation::SitDriver)), bicycle->GetPedalsAnimationTime());
    else
        Play(Clip(Animation::SitDriver));
}

void Drive::ExitFromVehicle()
{
    const bool isSeated = m_DriveState == DriveState::SitDriver || m_DriveState == DriveState::SitPassenger;
    if (!isSeated || !m_SelectedVehicle)
        return;
    if (m_DriveState == DriveState::SitDriver)
        m_SelectedVehicle->SetUseInput(false);

    // The local player's updates are paused further down, once a way out is found, so leaving a
    // boat or climbing onto the roof does not pause them here.
    if (Players::LocalPlayer* local = LocalPlayer())
        local->SendExitVehicleNotification();
    else
        Player().SetNetworkUpdateStatus(false);
    if (m_SelectedVehicle->Type() == VehicleType::Boat) {
        StopAbility();
        return;
    }

    m_DriveState = DriveState::GetOut;
    const std::optional<SeatAccess::Exit> exit =
        SeatAccess::TryGetExitSeatAndSide(*m_SelectedVehicle, *m_SelectedSeat, Mover());
    if (!exit) {
        ClimbOntoRoof();
        return;
    }

    m_Access.UseSide = exit->Towards;
    // The way out may start at the opposite seat, so the body is moved there before the clip
    // plays.
    if (exit->From != m_SelectedSeat.Get()) {
        m_SelectedSeat = exit->From;
        AttachToSeat();
        SnapToSeat();
    }
    // Drops any earlier wish to walk off; only one made while getting out makes FinishGettingOut
    // leave the door open.
    m_WantStopAbility = false;
    if (Door())
        Door()->Open(DoorSprings::Brisk);
    if (IsLocalPlayer())
        Player().SetNetworkUpdateStatus(false);

    // Only root motion carries the body out, and a put-in leaves it as it found it.
    FollowRootMotion(true);
    const StateRef state = PlayStep(Animation::GetOutLeft, 0.0f);
    if (Door())
        OnClipTime(state, LetGoOfDoor, [this] { Door()->Stop(); });
    OnClipTime(state, SteppedDown, [this] { StepDown(); });
    OnClipTime(state, 1.0f, [this] { FinishGettingOut(); });
}

void Drive::ClimbOntoRoof()
{
    // Worked out before StopAbility, which gives the vehicle back. At height 2 with bounds
    // reaching 1.5, the player lands at 4.5.
    const Vec3 roof = m_SelectedVehicle->Object().Position() + Axis::Up * (m_SelectedVehicle->Bounds.Max.y + AboveRoof);
    StopAbility();
    Mover().SetPosition(roof);
}

void Drive::StepDown()
{
    // The body must be off the seat before it is set on the ground; the last fifth of the clip
    // plays on foot.
    DetachFromSeat();
    Mover().AdjustToGround();
    if (IsLocalPlayer())
        MainCamera::Get().SetTarget(Player(), CameraMode::Ped);
}

void Drive::FinishGettingOut()
{
    if (m_WantStopAbility || !Door()) {
        StopAbility();
        return;
    }
    m_DriveState = DriveState::Close;
    Door()->Close(DoorSprings::Gentle);
    // The ability ends with this clip, so it is still active while the door closes.
    StopAtClipTime(PlayStep(Animation::CloseLeft));
}

} // namespace Quarro
