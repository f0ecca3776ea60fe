#pragma once

#include "sandbox/server/wire/Ids.h"
#include "sandbox/server/wire/Payload.h"
#include "sandbox/server/wire/PayloadReader.h"

/// The sync records, with the values of the wire. `Read` takes what a client sends; `Relayed` gives what the others
/// receive after the packet's id.
namespace Quarro::Sandbox::Server {

struct Controls {
    static constexpr float FullTilt = 128.0f;

    std::int16_t LeftRight = 0;
    std::int16_t UpDown = 0;
    std::uint16_t Keys = 0;
};

struct OnFootRecord {
    /// Metres per second in one unit of `Speed`.
    static constexpr float SpeedScale = 50.0f;

    Controls Input;
    Vec3 Position;
    Quat Rotation;
    std::uint8_t Health = 100;
    std::uint8_t Armour = 0;
    std::uint8_t Weapon = 0;
    std::uint8_t SpecialAction = 0;
    Vec3 Speed;
    Vec3 SurfingOffset;
    /// 0 for none.
    std::uint16_t SurfingOn = 0;
    std::int32_t Animation = 0;

    static OnFootRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct DriverRecord {
    /// Metres per second in one unit of any vehicle's speed.
    static constexpr float SpeedScale = 51.0f;

    std::uint16_t Vehicle = 0;
    Controls Input;
    Quat Rotation;
    Vec3 Position;
    Vec3 Speed;
    float VehicleHealth = 1000.0f;
    std::uint8_t Health = 100;
    std::uint8_t Armour = 0;
    std::uint8_t Weapon = 0;
    bool IsSirenOn = false;
    bool IsGearUp = false;
    /// 0 for none.
    std::uint16_t Trailer = 0;
    float TrainSpeed = 0.0f;

    static DriverRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct PassengerRecord {
    std::uint16_t Vehicle = 0;
    /// The seat in the low six bits, shooting from it in the top two.
    std::uint8_t SeatFlags = 0;
    std::uint8_t Weapon = 0;
    std::uint8_t Health = 100;
    std::uint8_t Armour = 0;
    Controls Input;
    Vec3 Position;

    static PassengerRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct UnoccupiedRecord {
    std::uint16_t Vehicle = 0;
    std::uint8_t Seat = 0;
    Vec3 Roll;
    Vec3 Direction;
    Vec3 Position;
    Vec3 Speed;
    Vec3 Spin;
    float Health = 1000.0f;

    static UnoccupiedRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct TrailerRecord {
    std::uint16_t Trailer = 0;
    Vec3 Position;
    Quat Rotation;
    Vec3 Speed;
    Vec3 Spin;

    static TrailerRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct AimRecord {
    std::uint8_t CameraMode = 0;
    Vec3 Front;
    Vec3 Position;
    float Pitch = 0.0f;
    /// The weapon's state in the top two bits, the zoom in the rest.
    std::uint8_t StateAndZoom = 0;
    std::uint8_t Spare = 0;

    static AimRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

struct BulletRecord {
    std::uint8_t HitType = 0;
    std::uint16_t HitId = 0;
    Vec3 Origin;
    Vec3 HitPosition;
    Vec3 Offset;
    std::uint8_t Weapon = 0;

    static BulletRecord Read(PayloadReader& reader);
    Payload Relayed(PlayerId sender) const;
};

/// Tells the server what a spectator should be shown; nobody else hears of it.
struct SpectatorRecord {
    Controls Input;
    Vec3 Position;

    static SpectatorRecord Read(PayloadReader& reader);
};

} // namespace Quarro::Sandbox::Server
