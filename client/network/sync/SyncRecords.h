#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// What clients tell each other, through the server, many times a second. Vectors are in the engine's axes.
///
/// `Keys` has bit k set while pad key k is held. `CurrentWeapon` is the protocol's weapon number in its low six bits
/// and the extended key in the top two. The analog axes are signed, 128 at full tilt.
namespace Quarro::Network {

enum class SpecialAction : std::uint8_t { None = 0, Duck = 1, EnterVehicle = 3, ExitVehicle = 4 };
enum class WeaponState : std::uint8_t { NoBullets = 0, LastBullet = 1, MoreBullets = 2, Reloading = 3 };

struct OnFootSyncData {
    static constexpr std::uint16_t NotSurfing = 65535;

    std::uint16_t LeftRightAnalog = 0;
    std::uint16_t UpDownAnalog = 0;
    std::uint16_t Keys = 0;
    Vec3 Position;
    Quat Rotation;
    std::uint8_t Health = 0;
    std::uint8_t Armour = 0;
    std::uint8_t CurrentWeapon = 0;
    Network::SpecialAction SpecialAction = Network::SpecialAction::None;
    /// Divided by `SyncData::OnFootSpeedScale`, as sent and as received.
    Vec3 MoveSpeed;
    Vec3 SurfingOffsets;
    std::uint16_t SurfingInfo = 0;
    std::int32_t Animation = 0;

    bool operator==(const OnFootSyncData&) const = default;
};

struct DriveSyncData {
    std::uint16_t VehicleID = 0;
    std::uint16_t LeftRightAnalog = 0;
    std::uint16_t UpDownAnalog = 0;
    std::uint16_t Keys = 0;
    Quat Rotation;
    Vec3 Position;
    Vec3 MoveSpeed;
    float VehicleHealth = 0.0f;
    std::uint8_t Health = 0;
    std::uint8_t Armour = 0;
    std::uint8_t CurrentWeapon = 0;
    std::uint8_t SirenOn = 0;
    std::uint8_t LandingGearState = 0;
    std::uint16_t TrailerID = 0;
    float TrainSpeed = 0.0f;
    /// Never travels.
    Vec3 AngularVelocity;

    bool operator==(const DriveSyncData&) const = default;
};

struct PassengerSyncData {
    std::uint16_t VehicleID = 0;
    /// Below 64: it shares a byte with `DriveBy`.
    std::uint8_t SeatFlags = 0;
    std::uint8_t DriveBy = 0;
    std::uint8_t CurrentWeapon = 0;
    std::uint8_t Health = 0;
    std::uint8_t Armour = 0;
    std::uint16_t LeftRightAnalog = 0;
    std::uint16_t UpDownAnalog = 0;
    std::uint16_t Keys = 0;
    Vec3 Position;

    bool operator==(const PassengerSyncData&) const = default;
};

struct UnoccupiedSyncData {
    std::uint16_t VehicleID = 0;
    std::uint8_t Seat = 0;
    Vec3 Roll;
    Vec3 Direction;
    Vec3 Position;
    Vec3 Velocity;
    Vec3 AngularVelocity;
    float Health = 0.0f;

    bool operator==(const UnoccupiedSyncData&) const = default;
};

struct AimSyncData {
    std::uint8_t CameraMode = 0;
    /// The camera's front vector.
    Vec3 F1;
    Vec3 Position;
    float Z = 0.0f;
    /// Below 64: it shares a byte with `WeaponState`.
    std::uint8_t CameraZoom = 0;
    Network::WeaponState WeaponState = Network::WeaponState::NoBullets;

    bool operator==(const AimSyncData&) const = default;
};

struct BulletSyncData {
    std::uint8_t HitType = 0;
    std::uint16_t HitID = 0;
    Vec3 Origin;
    Vec3 HitPosition;
    Vec3 Offsets;
    std::uint8_t WeaponID = 0;

    bool operator==(const BulletSyncData&) const = default;
};

struct SpectateSyncData {
    std::uint16_t LeftRightAnalog = 0;
    std::uint16_t UpDownAnalog = 0;
    std::uint16_t Keys = 0;
    Vec3 Position;

    bool operator==(const SpectateSyncData&) const = default;
};

struct TrailerSyncData {
    std::uint16_t TrailerID = 0;
    Vec3 Position;
    Quat Rotation;
    Vec3 Velocity;
    Vec3 AngularVelocity;

    bool operator==(const TrailerSyncData&) const = default;
};

} // namespace Quarro::Network
