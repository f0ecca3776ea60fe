/*
 * Stores another player's records as they arrive and acts them out on the character. The Store
 * methods keep the latest record and note its kind; OnUpdate takes that note once and applies
 * weapon, position, input and rotation on foot, or the controls at the wheel. Between records
 * OnFixedUpdate draws the body towards the last position, or lets the vehicle follow its driver.
 * Spawn and Remove bracket the time in which the player is near, and OnDisable resets the sync
 * state in between.
 */
#include "client/players/RemotePlayer.h"

#include "client/core/helpers/F.h"
#include "client/core/helpers/Utils.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/tags/ActorTags.h"
#include "client/network/sync/SyncData.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Jump.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/items/WeaponConvertTable.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/players/sync/SyncEncoding.h"
#include "client/players/weapons/Weapon.h"
#include "client/vehicles/ships/AdvancedShipController.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro::Players {
namespace {

using Network::SpecialAction;

// Stands until the first record brings the player's real health.
constexpr float SpawnHealth = 100.0f;

/// Farther than this from its record, in metres on any axis, the player is put there at once.
constexpr Vec3 JumpDistance{2.0f, 1.0f, 2.0f};
/// A smaller error is closed at this many times its size per second, up to a speed in m/s.
constexpr float CorrectionRate = 2.0f;
// With the rate above, an error of 2.5 metres reaches this speed. CorrectPosition does not cap a
// faster correction but leaves it out altogether.
constexpr float MaxCorrectionSpeed = 5.0f;
/// The share of the remaining turn that is made per second.
constexpr float TurnRate = 24.0f;
/// Metres by which a climber is held closer to the wall.
constexpr float ClimbingLead = 0.25f;

/// Seconds for which a vehicle follows its driver's last record.
constexpr float DriverRecordLifetime = 1.0f;

} // namespace

void RemotePlayer::SetNameColor(const Color& color)
{
    // The colour is kept as well as applied, because tags that are added later take it from here
    // in OnTagsAdded.
    m_NameColor = color.WithAlpha(1.0f);
    if (Tags())
        Tags()->SetNameColor(m_NameColor);
}

void RemotePlayer::OnTagsAdded(ActorTags& tags)
{
    tags.SetNickName(fmt::format("{} ({})", Object().Name(), ID()));
    tags.SetNameColor(m_NameColor);
}

void RemotePlayer::Spawn(std::uint8_t /*team*/, int skin, Vec3 position, float rotation, std::uint32_t color,
                         std::uint8_t /*fightingStyle*/, bool /*visible*/)
{
    SetTagsVisible(true);
    SetNameColor(Utils::RGBAToColor(color));
    SetHealth(SpawnHealth);
    // A character left from an earlier life may still be lying dead, so its death is ended before
    // it is used again.
    if (Character* character = Controller())
        character->StopAbility<Death>();
    Actor::Spawn(skin, position, rotation);
}

void RemotePlayer::OnActorSpawned()
{
    Object().SetActive(true);
    // A second spawn without a Remove in between must not list the player twice.
    F::AddIfNotPresent(Pools::Players().PlayersInStream, this);
}

void RemotePlayer::Remove(bool isQuitGame)
{
    std::erase(Pools::Players().PlayersInStream, Handle<RemotePlayer>(this));
    // Loading is cancelled before the object is switched off. A model that finished afterwards
    // would reach OnActorSpawned, which switches the object on and lists the player again.
    CancelLoading();
    Object().SetActive(false);
    if (isQuitGame)
        Object().Destroy();
}

void RemotePlayer::OnDisable()
{
    Player::OnDisable();

    // By the next spawn all of this is stale.
    m_LastOnFootSyncData = {};
    m_LastDriveSyncData = {};
    m_NetworkUpdateType = NetworkUpdateType::None;
    // Without this the player would be drawn towards the emptied record's position before a new
    // one has come.
    m_IsPositionReceived = false;
    BlockPositionUpdate.clear();
}

void RemotePlayer::StoreOnFootFullSyncData(const Network::OnFootSyncData& record)
{
    // The character is needed here because ApplySpecialAction uses it without a test of its own.
    if (!NetworkUpdate() || !Controller())
        return;

    const std::uint8_t weapon = SyncEncoding::WeaponOf(record.CurrentWeapon);
    // Records that arrive within one frame are read as one, and a key tapped in an earlier one must still count.
    const std::uint16_t unreadKeys = m_NetworkUpdateType == NetworkUpdateType::OnFoot ? m_LastOnFootSyncData.Keys : 0;
    m_LastOnFootSyncData = record;
    // If an unread record has keys 0x20 and the next has 0, the result is 0x20. Once OnUpdate has
    // taken the first, unreadKeys is 0 and released keys are dropped.
    m_LastOnFootSyncData.Keys |= unreadKeys;
    // A number that the table does not know becomes 0. ApplyWeapon relies on this, as it
    // dereferences the table's answer unchecked, so 0 must keep an entry there.
    m_LastOnFootSyncData.CurrentWeapon = Items::WeaponConvertTable::ToID(weapon) ? weapon : 0;
    m_NetworkUpdateType = NetworkUpdateType::OnFoot;
    m_IsPositionReceived = true;

    SetHealth(record.Health);
    SetArmour(record.Armour);
    // Someone reported on foot has no business in a seat. The two vehicle actions are left out
    // because the player is then on the way in or out, and an immediate removal would cut that
    // short.
    if (record.SpecialAction != SpecialAction::EnterVehicle && record.SpecialAction != SpecialAction::ExitVehicle)
        RemoveFromVehicle(true);
    ApplySpecialAction(record.SpecialAction);
}

void RemotePlayer::StoreDriveFullSyncData(const Network::DriveSyncData& record)
{
    if (!NetworkUpdate())
        return;

    // The vehicle is given the previous record beside the new one, so this must come before the
    // stored record is overwritten.
    if (IsIn(record.VehicleID))
        Vehicle()->OnReceiveDriveSync(m_LastDriveSyncData, record);
    m_LastDriveSyncData = record;
    m_NetworkUpdateType = NetworkUpdateType::Driver;
    SetHealth(record.Health);
    SetArmour(record.Armour);
    TakeSeat(record.VehicleID, 0);
}

void RemotePlayer::StorePassengerFullSyncData(const Network::PassengerSyncData& record)
{
    if (!NetworkUpdate())
        return;

    m_LastPassengerSyncData = record;
    m_NetworkUpdateType = NetworkUpdateType::Passenger;
    SetHealth(record.Health);
    SetArmour(record.Armour);
    TakeSeat(record.VehicleID, record.SeatFlags);
}

void RemotePlayer::UpdateAimFromSyncData(const Network::AimSyncData& record)
{
    if (!NetworkUpdate() || !Controller())
        return;

    Character& character = *Controller();
    character.GetAbility<Aiming>()->SetTarget(record.Position, record.F1);
    // Without a weapon there is no clip to empty, so a reload is not acted out.
    if (record.WeaponState != Network::WeaponState::Reloading || !Weapon())
        return;

    // A running Fire ability is asked to reload by itself. Otherwise Reload is started, and the
    // clip is emptied only if that ability is then really active.
    if (Fire& fire = *character.GetAbility<Fire>(); fire.IsActive())
        fire.RequestReload();
    else if (character.StartAbility<Reload>() && character.IsAbilityTypeActive<Reload>())
        Weapon()->AmmoInClip = 0;
}

void RemotePlayer::OnBulletSync(const Network::BulletSyncData& record)
{
    if (Controller())
        Controller()->GetAbility<Fire>()->ReplayShot(record.Origin, record.HitPosition);
}

bool RemotePlayer::IsIn(std::uint16_t vehicleID) const
{
    return InVehicle() && Vehicle()->ID == vehicleID;
}

// Called for each vehicle record, so it must do nothing once the player is seated or a put-in
// still waits for its vehicle. Only the vehicle is compared: a record for vehicle 9 moves a player
// out of 4, but another seat in the same vehicle changes nothing. Without a character PutInVehicle
// does nothing, and the next record tries again.
void RemotePlayer::TakeSeat(std::uint16_t vehicleID, std::uint8_t seat)
{
    if (!IsIn(vehicleID) && !IsWaitingForVehicle())
        PutInVehicle(vehicleID, seat);
}

void RemotePlayer::OnEnterVehicle(std::uint16_t vehicleID, bool isPassenger)
{
    if (Controller())
        Controller()->GetAbility<Drive>()->EnterVehicle(vehicleID, isPassenger);
}

// Needs a character. Actions other than Duck and None leave a crouch as it is.
void RemotePlayer::ApplySpecialAction(SpecialAction action)
{
    Character& character = *Controller();
    const bool isCrouching = character.IsAbilityTypeActive<Crouch>();
    if (action == SpecialAction::Duck && !isCrouching)
        character.StartAbility<Crouch>();
    else if (action == SpecialAction::None && isCrouching)
        character.StopAbility<Crouch>();
}

void RemotePlayer::OnUpdate()
{
    if (!Controller() || !NetworkUpdate())
        return;

    // Taking the note clears it, so weapon and target position are applied once per record. The
    // controls and the rotation below are repeated each frame from the stored record.
    const NetworkUpdateType arrived = std::exchange(m_NetworkUpdateType, NetworkUpdateType::None);
    if (InVehicle()) {
        // Only a fresh record for this very vehicle sets the health; repeating an old one each
        // frame would undo changes made since.
        if (arrived == NetworkUpdateType::Driver && IsIn(m_LastDriveSyncData.VehicleID))
            Vehicle()->Health = m_LastDriveSyncData.VehicleHealth;
        if (IsDriver())
            ApplyDriverControls();
        return;
    }

    if (arrived == NetworkUpdateType::OnFoot) {
        ApplyWeapon();
        ApplyTargetPosition();
    }
    ApplyOnFootControls();
    ApplyRotation();
}

void RemotePlayer::OnFixedUpdate()
{
    // IsDriver() includes InVehicle(), so Vehicle() is not null here.
    if (IsDriver())
        Vehicle()->UpdateNetwork(DriverRecordLifetime);
    else if (Controller() && !InVehicle())
        CorrectPosition();
}

void RemotePlayer::ApplyWeapon()
{
    // Both sides are protocol numbers, so a weapon in hand that has none counts as 0.
    if (m_LastOnFootSyncData.CurrentWeapon == WeaponID())
        return;

    const std::string_view id = *Items::WeaponConvertTable::ToID(m_LastOnFootSyncData.CurrentWeapon);
    if (Items().Has(id))
        Items().SetActiveWeapon(id);
    else
        Items().Add(id, 1);
}

// Needs a character. Before the first record there is no position to follow, and while root motion
// moves the body a correction would work against the clip.
bool RemotePlayer::FollowsPositions() const
{
    return m_IsPositionReceived && !Controller()->UseRootMotionPosition && BlockPositionUpdate.empty();
}

void RemotePlayer::ApplyTargetPosition()
{
    if (!FollowsPositions())
        return;

    // A reference on purpose: the lead is written into the stored record, so CorrectPosition aims
    // at the same shifted point. This runs once per record, so the lead does not add up.
    Vec3& target = m_LastOnFootSyncData.Position;
    if (Controller()->IsAbilityTypeActive<Climbing>())
        target += Object().Forward() * ClimbingLead;

    ICharacterMovement& mover = *Controller()->Movement();
    // One axis is enough: an error of (0.5, 1.2, 0.3) jumps because 1.2 exceeds 1, while (1.8,
    // 0.9, 1.8) is left to CorrectPosition and the velocity.
    if (glm::any(glm::greaterThan(glm::abs(target - Object().Position()), JumpDistance)))
        mover.SetPosition(target, false);
    mover.SetVelocity(m_LastOnFootSyncData.MoveSpeed * Network::SyncData::OnFootSpeedScale);
}

void RemotePlayer::ApplyOnFootControls()
{
    Character& character = *Controller();
    HorizontalMovement = SyncEncoding::ToAxis(m_LastOnFootSyncData.LeftRightAnalog);
    VerticalMovement = SyncEncoding::ToAxis(m_LastOnFootSyncData.UpDownAnalog);
    character.SetMovementInput(HorizontalMovement, VerticalMovement);

    // The keys must be set before the jump test, which reads them back from the character. A held
    // key asks for the jump again each frame.
    character.SetKeys(m_LastOnFootSyncData.Keys);
    if (character.Keys[PadKeys::KEY_JUMP])
        character.StartAbility<Jump>();
}

void RemotePlayer::ApplyDriverControls()
{
    Character& character = *Controller();
    HorizontalMovement = SyncEncoding::ToAxis(m_LastDriveSyncData.LeftRightAnalog);
    character.SetKeys(m_LastDriveSyncData.Keys);

    if (const auto* wheeled = dynamic_cast<Vehicles::Controllers::WheeledVehicle*>(Vehicle())) {
        // Keys are down or up, so a pedal is either fully pressed or released. At the wheel the
        // sprint key is the throttle and the jump key the brake.
        const auto pedal = [&](PadKeys key) { return character.Keys[key] ? 1.0f : 0.0f; };
        Vehicles::WheeledVehiclePhysics& physics = wheeled->Physics();
        physics.SteerInput = HorizontalMovement;
        physics.ThrottleInput = pedal(PadKeys::KEY_SPRINT);
        physics.BrakeInput = pedal(PadKeys::KEY_JUMP);
        physics.HandBrakeInput = pedal(PadKeys::KEY_HANDBRAKE);
    } else if (auto* ship = dynamic_cast<Brinecraft::Keelworks::ShipController::AdvancedShipController*>(Vehicle())) {
        ship->input.SetSteering(HorizontalMovement);
    }
}

void RemotePlayer::ApplyRotation()
{
    // At 60 frames per second the share is 24 / 60 = 0.4: a body that is 90 degrees off turns by
    // 36 in this frame and by 40 percent of the rest in the next.
    if (m_IsPositionReceived && !Controller()->UseRootMotionRotation) {
        Controller()->Movement()->SetRotation(
            Math::Slerp(Object().Rotation(), m_LastOnFootSyncData.Rotation, Time::Delta() * TurnRate));
    }
}

void RemotePlayer::CorrectPosition()
{
    if (!FollowsPositions())
        return;

    const Vec3 correction = (m_LastOnFootSyncData.Position - Object().Position()) * CorrectionRate;
    if (glm::length(correction) > MaxCorrectionSpeed)
        return;

    // On each axis the received speed stands, unless catching up needs more.
    ICharacterMovement& mover = *Controller()->Movement();
    const Vec3 velocity = mover.Velocity();
    // The mix picks one of the two per axis. A velocity of (3, 0, 0.5) with a correction of (1, 0,
    // 2) gives (3, 0, 2).
    mover.SetVelocity(glm::mix(velocity, correction, glm::lessThan(glm::abs(velocity), glm::abs(correction))));
}

} // namespace Quarro::Players
