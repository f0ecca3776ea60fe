/*
 * Takes a character to a vehicle, into a seat and out again. A key press, EnterVehicle or
 * PutInVehicle selects the vehicle and seat; AbilityStarted then claims them and either walks the
 * character there or seats it directly, and Update acts on m_DriveState. Each ClaimVehicle must be
 * matched by one ReleaseVehicle, which also clears the selection. Vehicles can vanish at any
 * moment, so they are held by handles and checked again after every wait.
 */
#include "client/players/abilities/drive/Drive.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AlignToPoint.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Reload.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "engine/async/Wait.h"
#include "engine/base/Text.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Queries.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

using Definitions::VehicleType;

constexpr float DoorSideOffset = 1.2f;
constexpr float SeatSideOffset = 1.0f;

/// Marks a player as waiting for a vehicle, until the wait ends in any way.
class VehicleWait {
public:
    VehicleWait(Players::Player& player, int vehicleID) : m_Player(&player), m_VehicleID(vehicleID)
    {
        player.SetWaitingVehicle(vehicleID);
    }

    ~VehicleWait()
    {
        // The player may be gone before the wait is over.
        if (Players::Player* player = m_Player.Get())
            player->OnWaitedVehicle(m_VehicleID);
    }

    // A copy would report the end of the same wait twice.
    VehicleWait(const VehicleWait&) = delete;
    VehicleWait& operator=(const VehicleWait&) = delete;

private:
    Handle<Players::Player> m_Player;
    int m_VehicleID;
};

/// Lets a character's capsule and a vehicle's body pass through each other while this lives.
class PassingThrough {
public:
    PassingThrough(Collider& capsule, const Drive::Vehicle& vehicle) : m_Capsule(&capsule)
    {
        Collider* const self = &capsule;
        const std::vector<Collider*> colliders = vehicle.BodyColliders();
        Vehicles::IgnoreCollisions(std::span(&self, 1), colliders, true);
        // Kept as handles, since the vehicle may lose some of its colliders before this ends.
        m_Colliders.assign(colliders.begin(), colliders.end());
    }

    ~PassingThrough()
    {
        // With the capsule gone there is no pair left to restore; otherwise only the colliders
        // that still exist are restored.
        Collider* const capsule = m_Capsule.Get();
        if (!capsule)
            return;
        std::vector<Collider*> colliders;
        for (const Handle<Collider>& collider : m_Colliders) {
            if (collider)
                colliders.push_back(collider.Get());
        }
        Vehicles::IgnoreCollisions(std::span(&capsule, 1), colliders, false);
    }

    PassingThrough(const PassingThrough&) = delete;
    PassingThrough& operator=(const PassingThrough&) = delete;

private:
    Handle<Collider> m_Capsule;
    std::vector<Handle<Collider>> m_Colliders;
};

bool IsWithin(const Collider& capsule, const Drive::Vehicle& vehicle)
{
    const Bounds& bounds = vehicle.CollidersBounds;
    const SceneObject& object = vehicle.Object();
    // The bounds are in the vehicle's own space, so the box is placed and turned with it. The
    // filter accepts this one capsule, so any hit at all means that it is inside.
    const Physics::Box box{object.TransformPoint(bounds.Center()), bounds.Extents(), object.Rotation()};
    const Physics::Filter filter{.Layers = LayerMask::All(),
                                 .Accept = [&capsule](const Collider& collider) { return &collider == &capsule; }};
    return !Physics::Overlap(box, filter).empty();
}

void ReleaseControls(Drive::Vehicle& vehicle)
{
    // A wheeled vehicle would otherwise keep the last throttle and steering it was given. Other
    // kinds are left as they are.
    if (auto* wheeled = dynamic_cast<Vehicles::Controllers::WheeledVehicle*>(&vehicle)) {
        auto& physics = wheeled->Physics();
        physics.BrakeInput = 0.0f;
        physics.HandBrakeInput = 0.0f;
        physics.SteerInput = 0.0f;
        physics.ThrottleInput = 0.0f;
    }
}

} // namespace

Drive::Drive() : Ability({.DefaultStartType = AbilityStartType::ButtonDown, .DefaultStopType = AbilityStopType::Manual})
{}

Drive::Vehicle* Drive::SelectedVehicle() const
{
    return m_SelectedVehicle.Get();
}

Drive::Seat* Drive::SelectedSeat() const
{
    return m_SelectedSeat.Get();
}

bool Drive::IsGettingIn() const
{
    // Relies on the order in which DriveState declares its values, as IsGettingOut does: every
    // step up to GetIn has to come before it.
    return IsActive() && m_DriveState <= DriveState::GetIn;
}

bool Drive::IsGettingOut() const
{
    return IsActive() && m_DriveState >= DriveState::GetOut;
}

void Drive::EnterVehicle(std::uint16_t vehicleID, bool isPassenger)
{
    Vehicle* vehicle = Pools::Vehicles().Get(vehicleID);
    if (IsActive() || !vehicle)
        return;

    m_SelectedVehicle = vehicle;
    m_Access.UseSide = vehicle->GetRelativeSide(Object().Position());
    // No distance limit applies, unlike with the key: the caller has already chosen the vehicle.
    m_SelectedSeat = m_Access.GetNearestSeat(*vehicle, Object().Position(), isPassenger, Math::Infinity);
    StartOrForget();
}

void Drive::PutInVehicle(std::uint16_t vehicleID, std::uint8_t seat)
{
    // A newer order replaces one that is still waiting, so a vehicle that arrives late cannot pull
    // the player out of the newer seat.
    m_PendingPutIn.StopAll();
    m_PendingPutIn.Start(WaitAndPutIn(vehicleID, seat));
}

void Drive::StartInputRegistration(InputActions& actions)
{
    actions.push_back(&Game::Controls().Main().Action());
    actions.push_back(&Game::Controls().OnFoot().SeatPassenger());
}

bool Drive::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    return activeAbility.Is<Aiming, Melee, Reload>();
}

bool Drive::CanStartAbility()
{
    // WaitAndPutIn has already chosen and checked the vehicle and the seat, and the character need
    // not be on foot.
    if (m_IsDirectly)
        return true;

    const bool isStillAtDoor = m_OpenState && m_OpenState->IsPlaying();
    // The search runs only if the first two tests pass. On refusal the selection is dropped, so
    // that the next key press looks around afresh.
    if (!Owner().IsAbilityTypeActive<Moving>() || isStillAtDoor || !ChooseVehicleAndSeat()) {
        ClearSelection();
        return false;
    }
    if (m_SelectedVehicle->Type() != VehicleType::Airplane) {
        m_Access.EnteringDoorSideOffset = DoorSideOffset;
        m_Access.EnteringSeatSideOffset = SeatSideOffset;
    }
    return true;
}

void Drive::AbilityStarted()
{
    // Comes first because it sets the state and the side of the vehicle that the steps below work
    // with.
    ClaimVehicle();
    if (IsLocalPlayer()) {
        m_ExitAction =
            Game::Controls().Main().Action().OnPerformed.Subscribe([this](const InputAction&) { ExitFromVehicle(); });
    }

    if (m_IsDirectly)
        PutInDirectly();
    else if (m_SelectedVehicle->Type() == VehicleType::Airplane)
        ReachEnteringPoint(true);
    else
        WalkToSeat();
}

void Drive::Update()
{
    Ability::Update();
    // Has to precede the steps below, which use the vehicle.
    if (!m_SelectedVehicle || m_SelectedVehicle->IsDestroyed()) {
        StopAbility();
        return;
    }

    if (m_DriveState == DriveState::GetIn) {
        PullOntoSeat();
    } else if (m_DriveState == DriveState::GetOut) {
        // Latched: a brief push on the stick while getting out counts even after it is let go.
        m_WantStopAbility |= Owner().MovementDirection.x != 0.0f || Owner().MovementDirection.y != 0.0f;
    } else if (m_DriveState == DriveState::SitDriver) {
        UpdateSpeedometer();
        ShowSteering();
    }
    if (m_RequestToExitVehicle)
        ExitFromVehicle();
}

void Drive::AbilityStopped(bool /*force*/)
{
    m_ExitAction.Reset();
    m_GetInState.reset();
    Owner().StopAbility<AlignToPoint>();
    StepDown();
    if (Owner().IsRemote())
        FollowRootMotion(false);
    // Follows StepDown because it empties the selection, on which Door(), Offsets() and
    // DetachFromSeat() depend.
    ReleaseVehicle();
    Owner().GetAbility<MoveToPoint>()->RemoveTarget();
    Player().SetNetworkUpdateStatus(true);
}

void Drive::CharacterDisabled()
{
    m_PendingPutIn.StopAll();
    m_ExitAction.Reset();
    if (!IsActive())
        return;
    // The player outlasts this rig, and must not go down with the vehicle.
    ReleaseVehicle();
    Object().SetParent(&Pools::Players().PlayersTransform());
}

bool Drive::ChooseVehicleAndSeat()
{
    const Vec3 position = Object().Position();
    // A vehicle chosen beforehand by EnterVehicle is kept; only a key press searches for one.
    if (!m_SelectedVehicle)
        m_SelectedVehicle = Pools::Vehicles().GetNearest(position, MaxDistanceToVehicle);
    if (!m_SelectedVehicle)
        return false;

    m_Access.UseSide = m_SelectedVehicle->GetRelativeSide(position);
    // Remote players do not choose a seat here, so without one set beforehand this fails for them.
    if (!m_SelectedSeat && IsLocalPlayer()) {
        const bool isPassenger = Game::Controls().OnFoot().SeatPassenger().IsPressed();
        m_SelectedSeat = m_Access.GetNearestSeat(*m_SelectedVehicle, position, isPassenger, MaxDistanceToVehicle);
    }
    return static_cast<bool>(m_SelectedSeat);
}

void Drive::StartOrForget()
{
    if (!StartAbility())
        ClearSelection();
}

void Drive::ClearSelection()
{
    m_SelectedVehicle.Reset();
    m_SelectedSeat.Reset();
    // Left set, this would let the next ordinary start skip every check in CanStartAbility.
    m_IsDirectly = false;
}

Routine Drive::WaitAndPutIn(std::uint16_t vehicleID, std::uint8_t seatIndex)
{
    Handle<Vehicle> vehicle;
    {
        // The inner scope ends the mark as soon as the wait is over, before anyone is seated.
        const VehicleWait waiting(Player(), vehicleID);
        vehicle = co_await Pools::Vehicles().GetWait(vehicleID, false);
    }
    Seat* seat = vehicle ? SeatAccess::FindSeat(*vehicle, seatIndex) : nullptr;
    // Much can change during the wait: the vehicle may not have come, may lack that seat, or the
    // character may have been disabled.
    if (!seat || !Object().IsActive())
        co_return;

    // Someone else in the seat is removed first. The player's own presence there is no obstacle.
    if (Vehicles::IVehicleOccupant* occupant = vehicle->GetPlayerOnSeat(*seat); occupant && occupant != &Player())
        occupant->RemoveFromVehicle(true);
    // The old vehicle is let go before the new one is stored, because ReleaseVehicle clears the
    // selection.
    if (IsActive())
        ReleaseVehicle();

    m_SelectedVehicle = vehicle;
    m_SelectedSeat = seat;
    m_IsDirectly = true;
    // An ability that is already running does not pass through AbilityStarted again, so its steps
    // are taken here.
    if (IsActive()) {
        ClaimVehicle();
        PutInDirectly();
    } else {
        StartOrForget();
    }
}

void Drive::ClaimVehicle()
{
    m_DriveState = DriveState::Move;
    m_WantStopAbility = false;
    m_RequestToExitVehicle = false;
    // Counted down again in ReleaseVehicle. A claim without a release would leave the vehicle
    // counted as in use.
    ++m_SelectedVehicle->DriveReferences;
    // A seat that belongs to one side overrules the side on which the character stood.
    if (m_SelectedSeat->Side != SeatAccess::Side::None)
        m_Access.UseSide = m_SelectedSeat->Side;
}

void Drive::SetVehicle()
{
    Player().SetVehicle(m_SelectedVehicle.Get());
    if (!m_SelectedSeat->IsDriver())
        return;

    m_SelectedVehicle->SetDriver(&Player());
    if (IsLocalPlayer()) {
        // Only the machine of the driving player feeds input to the vehicle; a remote driver is
        // merely recorded.
        m_SelectedVehicle->SetUseInput(true);
        WebViewSystem::ExecuteJavaScript("interface('Hud').speedometer.maxSpeed = " +
                                         Text::FromFloat(m_SelectedVehicle->Handling().MaxGearVelocity));
    }
}

void Drive::ReleaseVehicle()
{
    // Done while the seat is still selected, for afterwards Door() returns null.
    PassThroughDoor(false);
    // The vehicle may already be gone, yet the selection and the player's link to it must be
    // cleared all the same.
    if (Vehicle* vehicle = m_SelectedVehicle.Get()) {
        vehicle->RemovePlayerInside(Player());
        ReleaseControls(*vehicle);
        --vehicle->DriveReferences;
    }
    ClearSelection();
    Player().SetVehicle(nullptr);
}

void Drive::AttachToSeat()
{
    // A teleport that was waiting for its ground would pull the player out of the seat.
    Player().AbandonTeleports();
    Mover().Capsule().SetEnabled(false);
    Mover().AsComponent().SetEnabled(false);
    Owner().MovementDirection = Vec3(0.0f);

    // With the capsule and the mover off and the body frozen and kinematic, physics no longer
    // moves the character, and it simply follows the seat as its child.
    RigidBody& body = Owner().Body();
    body.SetInterpolated(false);
    body.SetConstraints(BodyConstraints::FreezeAll);
    body.SetKinematic(true);
    Object().SetParent(&m_SelectedSeat->Object());
    m_SelectedVehicle->AddPlayerInside(Player());
}

void Drive::DetachFromSeat()
{
    // A running mover means that the character is already detached, so a second call does nothing.
    if (Owner().IsMoverRunning())
        return;
    Object().SetParent(&Pools::Players().PlayersTransform());
    Mover().Capsule().SetEnabled(true);
    Mover().AsComponent().SetEnabled(true);
    // Keeps the mover from resuming with a speed it had before boarding.
    Mover().SetVelocity(Vec3(0.0f));
    if (m_SelectedVehicle) {
        m_SelectedVehicle->RemovePlayerInside(Player());
        m_LeavingVehicle.StopAll();
        // The routine gets its own handle, since ReleaseVehicle may empty m_SelectedVehicle while
        // it is still running.
        m_LeavingVehicle.Start(LeaveThrough(m_SelectedVehicle));
    }
}

Routine Drive::LeaveThrough(Handle<Vehicle> vehicle)
{
    // Detached where the seat was, the character may stand within the vehicle. Its body gives no way, so touching there
    // would shove the vehicle aside, or down through the ground.
    const Handle<Collider> capsule = &Mover().Capsule();
    const PassingThrough passing(*capsule, *vehicle);
    // At least one physics step passes before the first test, so the character's new place is
    // known by then. Once the loop ends, for whatever reason, `passing` restores the collisions.
    do {
        co_await Wait::AfterStep();
    } while (capsule && vehicle && IsWithin(*capsule, *vehicle));
}

void Drive::SnapToSeat()
{
    // Relative to the parent, so the character must already be attached to the seat. It then faces
    // the way the seat does.
    Object().SetLocalPose(Offsets().Position, Quat());
}

Players::Player& Drive::Player() const
{
    return *Owner().Player();
}

Players::LocalPlayer* Drive::LocalPlayer() const
{
    return dynamic_cast<Players::LocalPlayer*>(Owner().Player());
}

Vehicles::VehicleDoor* Drive::Door() const
{
    return m_SelectedSeat ? m_SelectedSeat->Door.Get() : nullptr;
}

SeatOffsets Drive::Offsets() const
{
    return SeatOffsets::Of(m_SelectedVehicle->AnimationGroup->Name(), m_SelectedVehicle->Type());
}

ClipRef Drive::Clip(Animation animation) const
{
    return m_SelectedVehicle->AnimationGroup->GetAnimation(animation);
}

StateRef Drive::PlayStep(Animation leftVariant, float fadeSeconds)
{
    // Each right-hand clip has to be declared directly after its left-hand twin: a left variant
    // numbered 6 plays 6 on the left and 7 otherwise. A side of None counts as right.
    const int side = m_Access.UseSide == SeatAccess::Side::Left ? 0 : 1;
    return Play(Clip(static_cast<Animation>(static_cast<int>(leftVariant) + side)), fadeSeconds, PlayFrom::Start);
}

void Drive::FollowRootMotion(bool follow)
{
    Owner().UseRootMotionPosition = follow;
    Owner().UseRootMotionRotation = follow;
}

} // namespace Quarro
