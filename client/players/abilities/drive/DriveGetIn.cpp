/*
 * Takes a player from a walk to a seat as a chain of steps: the walk's outcome leads to the door,
 * clip times lead through its opening to GetIn, and PullOntoSeat checks for itself when the seat
 * is reached. m_DriveState records the stage, and m_GetInPositionOffset what GetIn leaves for
 * PullOntoSeat to cover. A put-in joins the chain at FinishGettingIn. Vehicles without a door, and
 * aeroplanes, go straight from the walk to GetIn.
 */
#include "client/interface/camera/MainCamera.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/AlignToPoint.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/drive/DoorSprings.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/players/rig/LayerManager.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

namespace {

using Definitions::VehicleType;

constexpr float WalkingPace = 0.5f;

/// Metres per second, and how little may be left.
constexpr float PullSpeed = 1.0f;
constexpr float BoatPullSpeed = 3.0f;
constexpr float PullTolerance = 0.01f;

// Normalised times: of the clip that opens the door, the one that gets in, and the one that closes from inside.
constexpr float DoorGivesWay = 0.42f;
constexpr float GotIn = 0.99f;
constexpr float ReachForDoor = 0.17f;
constexpr float HoldDoor = 0.28f;
constexpr float PullDoor = 0.44f;

} // namespace

void Drive::PutInDirectly()
{
    // A walk or a turn still under way would go on moving a body that is now attached to the seat.
    Owner().GetAbility<MoveToPoint>()->RemoveTarget();
    Owner().StopAbility<AlignToPoint>();
    AttachToSeat();
    FinishGettingIn();
    // Cleared only after FinishGettingIn, which reads it to call SetVehicle for a remote player
    // too.
    m_IsDirectly = false;
    if (IsLocalPlayer())
        MainCamera::Get().BackToTarget();
}

void Drive::WalkToSeat()
{
    Owner().GetAbility<MoveToPoint>()->SetTarget(
        m_SelectedVehicle->Object(), m_Access.GetEnteringPosition(*m_SelectedVehicle, *m_SelectedSeat), WalkingPace,
        false, 0.0f, [this](bool success) { ReachEnteringPoint(success); });
}

void Drive::ReachEnteringPoint(bool success)
{
    // The walk can report after the ability has stopped, and then nothing may be sent or played.
    if (!IsActive())
        return;
    if (!success || !m_SelectedVehicle) {
        StopAbility();
        return;
    }

    if (Players::LocalPlayer* local = LocalPlayer()) {
        local->SendEnterVehicleNotification(m_SelectedVehicle->ID, !m_SelectedSeat->IsDriver());
        // The local player's updates stay off until FinishGettingIn turns them on again.
        local->SetNetworkUpdateStatus(false);
    } else {
        FollowRootMotion(true);
    }
    UsePositionInput = false;
    UseRotationInput = false;
    // An aeroplane skips the door steps even if its seat has a door.
    if (!Door() || m_SelectedVehicle->Type() == VehicleType::Airplane) {
        GetIn();
        return;
    }

    // The entering point is as high as the seat; the feet stay on the ground.
    Vec3 standingPoint = m_Access.GetEnteringPosition(*m_SelectedVehicle, *m_SelectedSeat);
    standingPoint.y = Object().Position().y;
    Owner().GetAbility<AlignToPoint>()->SetTarget(standingPoint,
                                                  m_Access.GetTargetLookPosition(*m_SelectedVehicle, *m_SelectedSeat),
                                                  {}, &m_SelectedVehicle->Object(), Math::Infinity);
    m_DriveState = DriveState::Open;
    m_OpenState = PlayStep(Animation::AlignLeft);
    // The end of the clip leads on, not the end of the turn, so TryDoor stops the alignment
    // whether or not it has arrived.
    OnClipTime(m_OpenState, 1.0f, [this] { TryDoor(); });
}

void Drive::TryDoor()
{
    Owner().StopAbility<AlignToPoint>();
    // A locked door ends the attempt, but only once its clip has played out; the state stays Open
    // until then.
    if (m_SelectedVehicle->IsDoorsLocked) {
        Mover().SetRotation(Owner().GetTargetRotation(Door()->Object().Position()));
        m_OpenState = PlayStep(Animation::DoorLockedLeft);
        OnClipTime(m_OpenState, 1.0f, [this] {
            m_DriveState = DriveState::Close;
            StopAbility();
        });
        return;
    }

    m_OpenState = PlayStep(Animation::OpenLeft);
    // The door starts to swing 42 per cent into the clip and is passable from then until the clip
    // ends.
    OnClipTime(m_OpenState, DoorGivesWay, [this] { BeginOpeningDoor(); });
    OnClipTime(m_OpenState, 1.0f, [this] { FinishOpeningDoor(); });
}

void Drive::BeginOpeningDoor()
{
    Door()->Open(DoorSprings::Gentle);
    PassThroughDoor(true);
}

void Drive::FinishOpeningDoor()
{
    Door()->Stop();
    PassThroughDoor(false);
    GetIn();
}

void Drive::PassThroughDoor(bool pass)
{
    // Repeating the current value changes nothing, so collisions and layers are switched once per
    // change.
    if (std::exchange(m_IsPassingThroughDoor, pass) == pass || !Door())
        return;
    for (const Collider* collider : Door()->Colliders())
        Mover().IgnoreCollision(*collider, pass);
    const Layer layer = pass ? LayerManager::WaterLayer : LayerManager::DefaultLayer;
    Door()->Object().ForEachInTree([layer](SceneObject& part) { part.SetLayer(layer); });
}

void Drive::GetIn()
{
    // Checked this late because someone may have taken the seat during the walk or while the door
    // was opening.
    if (m_WantStopAbility || m_SelectedVehicle->GetPlayerOnSeat(*m_SelectedSeat)) {
        StopAbility();
        return;
    }

    FollowRootMotion(true);
    // Must come before the offset is worked out, since LocalPosition is measured from the seat
    // only once the body is attached to it.
    AttachToSeat();
    m_DriveState = DriveState::GetIn;
    const VehicleType type = m_SelectedVehicle->Type();
    if (type == VehicleType::Boat || type == VehicleType::Airplane)
        m_GetInState = Play(Clip(Animation::SitDriver), DefaultFade, PlayFrom::Start);
    else
        m_GetInState = PlayStep(Animation::GetInLeft);

    const SeatOffsets offsets = Offsets();
    const Vec3 mirror(m_Access.UseSide == SeatAccess::Side::Left ? -1.0f : 1.0f, 1.0f, 1.0f);
    // With Position (0, -0.65, 0), GetInCorrection (0.86, 0, -0.49) and the left side in use, a
    // body at (-1.2, -0.65, -0.8) has (0.34, 0, 0.31) to go.
    m_GetInPositionOffset = offsets.Position - Object().LocalPosition() + offsets.GetInCorrection * mirror;
    if (IsLocalPlayer())
        MainCamera::Get().SetTarget(*m_SelectedVehicle, CameraMode::Vehicle);
}

void Drive::PullOntoSeat()
{
    const VehicleType type = m_SelectedVehicle->Type();
    const float reach = (type == VehicleType::Boat ? BoatPullSpeed : PullSpeed) * Time::Delta();
    // An aeroplane covers the whole offset in one update. Otherwise, at 1 m/s and 0.02 s a frame,
    // a step is at most 0.02 m, so 0.46 m takes 23 frames.
    const Vec3 pull =
        type == VehicleType::Airplane ? m_GetInPositionOffset : Math::ClampLength(m_GetInPositionOffset, reach);
    m_GetInPositionOffset -= pull;
    Object().SetLocalPose(Object().LocalPosition() + pull, Quat());

    // A clip that is missing or was cut short counts as over, or the player would wait for it for
    // ever. The pull must be finished as well, whichever takes longer.
    const bool isClipOver = !m_GetInState || !m_GetInState->IsActive() || m_GetInState->NormalizedTime() > GotIn;
    if (isClipOver && glm::length(m_GetInPositionOffset) < PullTolerance)
        FinishGettingIn();
}

void Drive::FinishGettingIn()
{
    SnapToSeat();
    // A remote player is only believed to have the vehicle once the server or a record from the seat says so.
    if (IsLocalPlayer() || m_IsDirectly)
        SetVehicle();
    if (IsLocalPlayer())
        MainCamera::Get().SetTarget(*m_SelectedVehicle, CameraMode::Vehicle);
    Player().SetNetworkUpdateStatus(true);

    if (Door())
        CloseDoorFromInside();
    else
        Sit();
}

void Drive::CloseDoorFromInside()
{
    // The door is driven open before it is closed, because a put-in arrives here without any step
    // having opened it. In a two-second clip it opens at 0.34 s, stops at 0.56 s and closes from
    // 0.88 s.
    m_DriveState = DriveState::SitClose;
    const StateRef state = PlayStep(Animation::SitCloseLeft, 0.0f);
    OnClipTime(state, ReachForDoor, [this] { Door()->Open(DoorSprings::Brisk); });
    OnClipTime(state, HoldDoor, [this] { Door()->Stop(); });
    OnClipTime(state, PullDoor, [this] { Door()->Close(DoorSprings::Brisk); });
    OnClipTime(state, 1.0f, [this] { Sit(); });
}

} // namespace Quarro
