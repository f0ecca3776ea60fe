/*
 * Turns the local player's state into sync records for the server. On each physics step, or when
 * forced, one dispatcher chooses between spectating, vehicle and on-foot records. The state
 * senders fill a record, collect the pressed keys and pass it to a common filter that drops early
 * repeats. These records share one time stamp, while aim records have their own. Bullet records
 * stand apart and are sent for each pellet by whoever fires.
 */
#include "client/core/helpers/F.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/interface/camera/MainCamera.h"
#include "client/network/NetworkClient.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/sync/SyncData.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/animations/Animations.h"
#include "client/players/items/WeaponConvertTable.h"
#include "client/players/rig/Character.h"
#include "client/players/sync/SyncChanges.h"
#include "client/players/sync/SyncEncoding.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/world/objects/MapObjectReference.h"
#include "client/world/spectating/Spectate.h"
#include "engine/async/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Players {
namespace {

using namespace Network;
using namespace Vehicles::Controllers;

/// Seconds between records. A state that has not changed is repeated only now and then.
constexpr float SyncInterval = 0.03f;
constexpr float PassengerSyncInterval = 0.05f;
constexpr float RepeatInterval = 0.5f;
constexpr float IdleAimInterval = 1.0f;

/// What servers expect in the fields of the aim record that this client has no use for.
constexpr std::uint8_t AimCameraMode = 53;
constexpr std::uint8_t AimCameraZoom = 63;
/// From how far the camera looks up or down to how far the body bends.
constexpr float AimBend = -1.15f;

constexpr std::uint16_t NoTarget = 65535;

/// What a bullet record says was hit.
constexpr std::uint8_t HitPlayer = 1;
constexpr std::uint8_t HitObject = 3;
/// Servers measure from a player's middle, this far above the feet.
constexpr Vec3 PlayerCenter{0.0f, 1.0f, 0.0f};

void SendSyncPacket(const PacketData& packet)
{
    // A lost packet is not sent again, and one that arrives after a newer one is dropped. For the
    // state records, the repeat after RepeatInterval makes up for a loss.
    NetworkClient::Get().SendPacket(packet, PacketPriority::HIGH_PRIORITY, PacketReliability::UNRELIABLE_SEQUENCED);
}

template <class Record>
void FillWalkingAxes(Record& record)
{
    MainControls& controls = MainControls::Get();
    record.LeftRightAnalog = SyncEncoding::FromDigitalAxis(controls.Main().MoveX().ReadFloat());
    record.UpDownAnalog = SyncEncoding::FromDigitalAxis(controls.OnFoot().MoveY().ReadFloat());
}

/// A wheeled vehicle's pedals also press keys, which is how the other clients learn of them.
void FillDrivingControls(DriveSyncData& record, const BaseVehicle& vehicle, Character& driver)
{
    // Other vehicles have no wheel physics to read, so the raw input axes are sent and no pedal
    // keys are pressed.
    const auto* wheeled = dynamic_cast<const WheeledVehicle*>(&vehicle);
    if (!wheeled) {
        record.LeftRightAnalog = SyncEncoding::FromAxis(DeviceInput::Get().GetAxis("Horizontal"));
        record.UpDownAnalog = SyncEncoding::FromAxis(DeviceInput::Get().GetAxis("Vertical"));
        return;
    }

    const Vehicles::WheeledVehiclePhysics& physics = wheeled->Physics();
    record.LeftRightAnalog = SyncEncoding::FromAxis(physics.SteerInput);
    record.UpDownAnalog = SyncEncoding::FromAxis(physics.ThrottleInput);

    constexpr float PedalThreshold = 0.01f;
    for (const auto& [pedal, key] :
         {std::pair(physics.ThrottleInput, PadKeys::KEY_SPRINT), std::pair(physics.BrakeInput, PadKeys::KEY_JUMP),
          std::pair(physics.HandBrakeInput, PadKeys::KEY_HANDBRAKE)}) {
        // Keys are only set here, never released, so this has to run before TakeKeys reads and
        // resets them. A throttle of 0.5 presses KEY_SPRINT; a brake of 0.005 is under the
        // threshold and leaves KEY_JUMP as it was.
        if (pedal > PedalThreshold)
            driver.Keys[key] = true;
    }
}

WheeledVehicle* TrailerOf(const BaseVehicle& vehicle)
{
    // Gives null both for a vehicle that is no Automobile and for one that pulls nothing.
    const auto* car = dynamic_cast<const Automobile*>(&vehicle);
    return car ? car->Trailer() : nullptr;
}

/// This also releases the extended key, so the weapon byte is filled in first.
std::uint16_t TakeKeys(Character& character)
{
    // Read first, then reset: a key set by the page or a pedal goes into one record and must be
    // set again for the next.
    const std::uint16_t keys = character.GetKeys();
    character.ResetKeys();
    return keys;
}

} // namespace

void LocalPlayer::SetNetworkUpdateStatus(bool status)
{
    Player::SetNetworkUpdateStatus(status);
    // Forcing lets the state records out even when the status has just become false. The aim and
    // weapon senders have no such exception and stay silent then.
    SendSyncData(true);
}

void LocalPlayer::SendSyncData(bool force)
{
    // Without a rig nothing is sent, not even by force. The senders below rely on this and use
    // Controller() without a check.
    if (!Controller())
        return;

    if (m_IsSpectating) {
        // The stamp moves only when a record goes out. With physics steps of 0.02 s the first
        // chance comes on the second step, at 0.04 s; if nothing has changed, each later step
        // compares again.
        if (force || SecondsSinceLastRecord() > SyncInterval)
            SendSpectateSyncData(force);
        return;
    }

    if (InVehicle()) {
        SendVehicleSyncData(force);
        return;
    }

    // Reached only on foot, so weapon changes made while spectating or in a vehicle stay queued
    // until then.
    SendWeaponsSyncData();
    if (force || SecondsSinceLastRecord() > SyncInterval)
        SendOnFootFullSyncData(force);
    if (force || Time::UnscaledNow() - m_LastSendAimSyncTick > AimSyncRate())
        SendAimSyncData();
}

double LocalPlayer::SecondsSinceLastRecord() const
{
    return Time::UnscaledNow() - m_LastSendSyncTick;
}

float LocalPlayer::AimSyncRate() const
{
    return Controller() && Controller()->IsAbilityTypeActive<Aiming, Reload>() ? SyncInterval : IdleAimInterval;
}

template <class Record>
void LocalPlayer::FillCondition(Record& record)
{
    record.Health = SyncEncoding::FromLevel(Health());
    record.Armour = SyncEncoding::FromLevel(Armour());
    record.CurrentWeapon = SyncEncoding::WeaponByte(WeaponID(), Controller()->GetExtendedKeys());
}

template <class Record, class IsEqual, class Write>
void LocalPlayer::SendIfNeeded(PacketType type, const Record& record, Record& lastSent, bool force, IsEqual isEqual,
                               Write write)
{
    // An unchanged record is dropped 0.3 s after the last one but repeated once more than 0.5 s
    // have passed. The comparison is with the last record sent, not the last one filled, so slow
    // changes add up until isEqual notices them. Each record type has its own lastSent, while the
    // time is common to them.
    if (!force && SecondsSinceLastRecord() <= RepeatInterval && isEqual(record, lastSent))
        return;

    PacketData packet(type);
    write(packet, record);
    SendSyncPacket(packet);
    lastSent = record;
    m_LastSendSyncTick = Time::UnscaledNow();
}

void LocalPlayer::SendVehicleSyncData(bool force)
{
    if (!force && SecondsSinceLastRecord() <= (IsDriver() ? SyncInterval : PassengerSyncInterval))
        return;
    // Returns before the trailer is looked at, so only the driver reports it.
    if (IsPassenger()) {
        SendPassengerFullSyncData(force);
        return;
    }

    SendDriveFullSyncData(force);
    // The trailer gets its turn whether or not the vehicle's own record was sent.
    if (WheeledVehicle* trailer = TrailerOf(*Vehicle()))
        trailer->SendTrailerSyncData(force);
}

void LocalPlayer::SendPassengerFullSyncData(bool force)
{
    // With updates off only forced records pass. The keys are then not taken either, so they stay
    // for a later record.
    if (!NetworkUpdate() && !force)
        return;

    PassengerSyncData record{
        .VehicleID = Vehicle()->ID, .SeatFlags = DriveSeatIndex(), .Position = Object().Position()};
    FillWalkingAxes(record);
    FillCondition(record);
    record.Keys = TakeKeys(*Controller());
    SendIfNeeded(PacketType::ID_PASSENGER_SYNC, record, m_LastPassengerSyncData, force, IsPassengerSyncDataEquals,
                 SyncData::WritePassengerPacket);
}

void LocalPlayer::SendDriveFullSyncData(bool force)
{
    if (!NetworkUpdate() && !force)
        return;

    const BaseVehicle& vehicle = *Vehicle();
    const WheeledVehicle* trailer = TrailerOf(vehicle);
    DriveSyncData record{.VehicleID = vehicle.ID,
                         .Rotation = WireSpace::SwapEulerAxes(vehicle.Object().Rotation()),
                         .Position = vehicle.Object().Position(),
                         .MoveSpeed = vehicle.Body().Velocity() / SyncData::VehicleSpeedScale,
                         .VehicleHealth = vehicle.Health,
                         .TrailerID = trailer ? trailer->ID : std::uint16_t{0}};
    // The order matters. The pedals press their keys, FillCondition reads the extended keys into
    // the weapon byte, and TakeKeys then collects and resets them. Taken earlier, the pedal keys
    // would miss this record.
    FillDrivingControls(record, vehicle, *Controller());
    FillCondition(record);
    record.Keys = TakeKeys(*Controller());
    SendIfNeeded(PacketType::ID_VEHICLE_SYNC, record, m_LastDriveSyncData, force, IsDriveSyncDataEquals,
                 SyncData::WriteDrivePacket);
}

void LocalPlayer::SendOnFootFullSyncData(bool force)
{
    // While the player waits for a vehicle, even a forced record is held back.
    if ((!NetworkUpdate() && !force) || IsWaitingForVehicle())
        return;

    OnFootSyncData record;
    FillWalkingAxes(record);
    FillCondition(record);
    record.Keys = TakeKeys(*Controller());
    // Lifted from the object's origin by the same height as the spectating record.
    record.Position = Object().Position() + Axis::Up * WireSpace::PedHeight;
    record.Rotation = WireSpace::SwapEulerAxes(Object().Rotation());
    record.SpecialAction = GetSpecialAction();
    record.MoveSpeed = Velocity() / SyncData::OnFootSpeedScale;
    record.Animation = GetAnimationID();
    SendIfNeeded(PacketType::ID_PLAYER_SYNC, record, m_LastOnFootSyncData, force, IsOnFootSyncDataEquals,
                 SyncData::WriteOnFootPacket);
}

void LocalPlayer::SendSpectateSyncData(bool force)
{
    const Spectate* const spectate = Spectate::Find();
    // Nothing goes out, even by force, until the spectated target has loaded.
    if ((!NetworkUpdate() && !force) || !spectate || spectate->LoadingStatus() != SpectateLoadingStatus::Loaded)
        return;

    SpectateSyncData record;
    FillWalkingAxes(record);
    record.Keys = TakeKeys(*Controller());
    // The position is that of what the camera looks at, not of the player's own object.
    record.Position = MainCamera::Get().TargetPosition() + Axis::Up * WireSpace::PedHeight;
    SendIfNeeded(PacketType::ID_SPECTATE_SYNC, record, m_LastSpectateSyncData, force, IsSpectateSyncDataEquals,
                 SyncData::WriteSpectatePacket);
}

SpecialAction LocalPlayer::GetSpecialAction() const
{
    // Dereferenced without a check, so a rig must have the Drive ability. Getting in or out takes
    // precedence over crouching.
    const Drive& drive = *Controller()->GetAbility<Drive>();
    if (drive.IsGettingIn())
        return SpecialAction::EnterVehicle;
    if (drive.IsGettingOut())
        return SpecialAction::ExitVehicle;
    return Controller()->IsAbilityTypeActive<Crouch>() ? SpecialAction::Duck : SpecialAction::None;
}

int LocalPlayer::GetAnimationID() const
{
    const auto* playback = Controller()->GetAbility<AnimationPlayback>();
    // Only a full-body animation that is playing is reported; an upper-body one is treated like
    // none.
    const bool isFullBody = playback->IsActive() && !playback->IsUpperBody();
    return Animations::GetID(isFullBody ? playback->Params.Name : "");
}

void LocalPlayer::SendAimSyncData()
{
    // There is no comparison with an earlier record: each aim record that is due is sent, provided
    // that a main camera exists.
    if (!NetworkUpdate() || !Camera::Main())
        return;

    const SceneObject& camera = Camera::Main()->Object();
    const bool isReloading = Controller() && Controller()->IsAbilityTypeActive<Reload>();
    const AimSyncData record{
        .CameraMode = AimCameraMode,
        .F1 = camera.Forward(),
        .Position = camera.Position(),
        .Z = (camera.Forward().y - Object().Forward().y) * AimBend,
        .CameraZoom = AimCameraZoom,
        .WeaponState = isReloading ? WeaponState::Reloading : WeaponState::MoreBullets,
    };

    PacketData packet(PacketType::ID_AIM_SYNC);
    SyncData::WriteAimPacket(packet, record);
    SendSyncPacket(packet);
    m_LastSendAimSyncTick = Time::UnscaledNow();
}

void LocalPlayer::SendBulletSyncData(HitTargetType targetType, Vec3 origin, const RayHit& hitInfo) const
{
    BulletSyncData record{.Origin = origin, .HitPosition = hitInfo.Point, .Offsets = {}, .WeaponID = WeaponID()};
    // Both kinds of hit read the target, so it must be set for them. Anything else, such as a
    // miss, keeps the record's default hit type and id.
    if (targetType == HitTargetType::Common) {
        const auto* object = hitInfo.Target->Object().GetComponentInParents<MapObjectReference>();
        // Scenery without a map object reference still counts as an object, with id 0.
        record.HitType = HitObject;
        record.HitID = object ? object->ID : 0;
    } else if (targetType == HitTargetType::Body) {
        // A body that belongs to no remote player, such as an NPC's, also keeps the defaults.
        if (const auto* victim = hitInfo.Target->Object().GetComponentInParents<RemotePlayer>()) {
            record.HitType = HitPlayer;
            record.HitID = victim->ID();
            // With the victim at (10, 0, 5) and the hit at (10, 1.5, 5), the offset is (0, 0.5,
            // 0).
            record.Offsets = hitInfo.Point - victim->Object().Position() - PlayerCenter;
        }
    }

    PacketData packet(PacketType::ID_BULLET_SYNC);
    SyncData::WriteBulletPacket(packet, record);
    SendSyncPacket(packet);
}

void LocalPlayer::OnWeaponsChanged(std::uint8_t slot)
{
    // A slot is queued once however often it changes. Its contents are read when the packet is
    // built, so the latest state is what goes out.
    F::AddIfNotPresent(m_ChangedWeaponSlots, slot);
}

void LocalPlayer::SendWeaponsSyncData()
{
    if (m_ChangedWeaponSlots.empty() || !NetworkUpdate())
        return;

    PacketData packet(PacketType::ID_WEAPONS_UPDATE);
    packet.Write(NoTarget);
    packet.Write(NoTarget);
    // The exchange empties the queue and hands its old contents to the loop, which keeps them
    // alive until it ends.
    for (const std::uint8_t slot : std::exchange(m_ChangedWeaponSlots, {})) {
        const auto held = Items().WeaponSlots().find(slot);
        const Items::WeaponInfo* weapon = held == Items().WeaponSlots().end() ? nullptr : held->second;
        packet.Write(slot);
        // An emptied slot goes out with weapon 0 and count 0, which tells the server that nothing
        // is held there. A weapon without an index also becomes 0, but keeps its count.
        packet.Write(
            static_cast<std::uint8_t>(weapon ? Items::WeaponConvertTable::ToIndex(weapon->ID).value_or(0) : 0));
        packet.Write(static_cast<std::uint16_t>(weapon ? Items().Count(*weapon) : 0));
    }
    SendSyncPacket(packet);
}

} // namespace Quarro::Players
