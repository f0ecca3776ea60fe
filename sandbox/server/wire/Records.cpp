/*
 * Decodes the sync records that clients send and encodes them again for the other players. A Read
 * takes its fields in the order of its initialiser and lets the reader's exceptions pass; a
 * Relayed builds a new payload that begins with the sender's id. On-foot and driver records are
 * packed on the way, with presence bits, a nibble each for health and armour, and packed rotation
 * and speed. The other relayed records keep the order in which their fields came.
 */
#include "sandbox/server/wire/Records.h"

#include <algorithm>

namespace Quarro::Sandbox::Server {
namespace {

Controls ReadControls(PayloadReader& reader)
{
    // Braced initialisers are evaluated from left to right, so the order of the members is the
    // order on the wire, here and in each Read below. Moving a member in the struct means moving
    // it here too, and that would change the layout. The casts bring back the sign: 0xFF80 becomes
    // -128.
    return {.LeftRight = static_cast<std::int16_t>(reader.U16()),
            .UpDown = static_cast<std::int16_t>(reader.U16()),
            .Keys = reader.U16()};
}

void WriteControls(Payload& payload, const Controls& input)
{
    payload.U16(static_cast<std::uint16_t>(input.LeftRight)).U16(static_cast<std::uint16_t>(input.UpDown));
    payload.U16(input.Keys);
}

/// A presence bit, and the value unless it is zero.
void WriteUnlessZero(Payload& payload, int value)
{
    // A zero costs one bit and another value 17. A negative tilt keeps its bit pattern, so -128
    // goes out as 0xFF80.
    payload.Bit(value != 0);
    if (value != 0)
        payload.U16(static_cast<std::uint16_t>(value));
}

/// Steps of seven, with 15 for full. A little is never rounded down to nothing: others would see a corpse.
int ToNibble(int points)
{
    if (points >= 100)
        return 15;
    // 99 gives 14, 50 gives 7, and 3 would give 0 but is raised to 1.
    return points == 0 ? 0 : std::max(1, points / 7);
}

std::uint8_t PackHealth(std::uint8_t health, std::uint8_t armour)
{
    // Health takes the high four bits and armour the low: 100 and 50 give 15 and 7, packed as
    // 0xF7.
    return static_cast<std::uint8_t>(ToNibble(health) << 4 | ToNibble(armour));
}

} // namespace

OnFootRecord OnFootRecord::Read(PayloadReader& reader)
{
    return {.Input = ReadControls(reader),
            .Position = reader.Vector(),
            .Rotation = reader.Rotation(),
            .Health = reader.U8(),
            .Armour = reader.U8(),
            .Weapon = reader.U8(),
            .SpecialAction = reader.U8(),
            .Speed = reader.Vector(),
            .SurfingOffset = reader.Vector(),
            .SurfingOn = reader.U16(),
            .Animation = reader.I32()};
}

Payload OnFootRecord::Relayed(PlayerId sender) const
{
    Payload payload;
    payload.U16(sender);
    // Only the two tilts may be left out; the keys always follow in full.
    WriteUnlessZero(payload, Input.LeftRight);
    WriteUnlessZero(payload, Input.UpDown);
    payload.U16(Input.Keys).Vector(Position).PackedRotation(Rotation);
    payload.U8(PackHealth(Health, Armour)).U8(Weapon).U8(SpecialAction).PackedVector(Speed);
    WriteUnlessZero(payload, SurfingOn);
    // The offset has no presence bit of its own. It hangs on the one just written for SurfingOn,
    // so both conditions must stay the same, or whoever reads this loses its place.
    if (SurfingOn != 0)
        payload.Vector(SurfingOffset);
    WriteUnlessZero(payload, Animation);
    return payload;
}

DriverRecord DriverRecord::Read(PayloadReader& reader)
{
    // Siren and gear arrive as whole bytes, and any value but zero counts as on.
    return {.Vehicle = reader.U16(),
            .Input = ReadControls(reader),
            .Rotation = reader.Rotation(),
            .Position = reader.Vector(),
            .Speed = reader.Vector(),
            .VehicleHealth = reader.Float(),
            .Health = reader.U8(),
            .Armour = reader.U8(),
            .Weapon = reader.U8(),
            .IsSirenOn = reader.U8() != 0,
            .IsGearUp = reader.U8() != 0,
            .Trailer = reader.U16(),
            .TrainSpeed = reader.Float()};
}

Payload DriverRecord::Relayed(PlayerId sender) const
{
    Payload payload;
    payload.U16(sender).U16(Vehicle);
    WriteControls(payload, Input);
    payload.PackedRotation(Rotation).Vector(Position).PackedVector(Speed);
    // The clamp comes before the cast because converting a float outside the target's range is
    // undefined. -5 becomes 0, 70000 becomes 65535, and 999.9 loses its fraction to become 999.
    payload.U16(static_cast<std::uint16_t>(std::clamp<float>(VehicleHealth, 0, UINT16_MAX)));
    payload.U8(PackHealth(Health, Armour)).U8(Weapon).Bit(IsSirenOn).Bit(IsGearUp);
    // The train's speed goes ahead of the trailer here, although the client sends them the other
    // way round. At zero it shrinks to a single bit.
    payload.Bit(TrainSpeed != 0.0f);
    if (TrainSpeed != 0.0f)
        payload.Float(TrainSpeed);
    WriteUnlessZero(payload, Trailer);
    return payload;
}

PassengerRecord PassengerRecord::Read(PayloadReader& reader)
{
    return {.Vehicle = reader.U16(),
            .SeatFlags = reader.U8(),
            .Weapon = reader.U8(),
            .Health = reader.U8(),
            .Armour = reader.U8(),
            .Input = ReadControls(reader),
            .Position = reader.Vector()};
}

Payload PassengerRecord::Relayed(PlayerId sender) const
{
    Payload payload;
    // Unlike the two records above, health and armour keep a full byte each.
    payload.U16(sender).U16(Vehicle).U8(SeatFlags).U8(Weapon).U8(Health).U8(Armour);
    WriteControls(payload, Input);
    return payload.Vector(Position);
}

UnoccupiedRecord UnoccupiedRecord::Read(PayloadReader& reader)
{
    return {.Vehicle = reader.U16(),
            .Seat = reader.U8(),
            .Roll = reader.Vector(),
            .Direction = reader.Vector(),
            .Position = reader.Vector(),
            .Speed = reader.Vector(),
            .Spin = reader.Vector(),
            .Health = reader.Float()};
}

Payload UnoccupiedRecord::Relayed(PlayerId sender) const
{
    Payload payload;
    payload.U16(sender).U16(Vehicle).U8(Seat).Vector(Roll).Vector(Direction);
    return payload.Vector(Position).Vector(Speed).Vector(Spin).Float(Health);
}

TrailerRecord TrailerRecord::Read(PayloadReader& reader)
{
    return {.Trailer = reader.U16(),
            .Position = reader.Vector(),
            .Rotation = reader.Rotation(),
            .Speed = reader.Vector(),
            .Spin = reader.Vector()};
}

Payload TrailerRecord::Relayed(PlayerId sender) const
{
    // The rotation goes out as four plain floats, not packed as it is for a driver.
    return Payload().U16(sender).U16(Trailer).Vector(Position).Rotation(Rotation).Vector(Speed).Vector(Spin);
}

AimRecord AimRecord::Read(PayloadReader& reader)
{
    return {.CameraMode = reader.U8(),
            .Front = reader.Vector(),
            .Position = reader.Vector(),
            .Pitch = reader.Float(),
            .StateAndZoom = reader.U8(),
            .Spare = reader.U8()};
}

Payload AimRecord::Relayed(PlayerId sender) const
{
    return Payload().U16(sender).U8(CameraMode).Vector(Front).Vector(Position).Float(Pitch).U8(StateAndZoom).U8(Spare);
}

BulletRecord BulletRecord::Read(PayloadReader& reader)
{
    return {.HitType = reader.U8(),
            .HitId = reader.U16(),
            .Origin = reader.Vector(),
            .HitPosition = reader.Vector(),
            .Offset = reader.Vector(),
            .Weapon = reader.U8()};
}

Payload BulletRecord::Relayed(PlayerId sender) const
{
    return Payload().U16(sender).U8(HitType).U16(HitId).Vector(Origin).Vector(HitPosition).Vector(Offset).U8(Weapon);
}

SpectatorRecord SpectatorRecord::Read(PayloadReader& reader)
{
    return {.Input = ReadControls(reader), .Position = reader.Vector()};
}

} // namespace Quarro::Sandbox::Server
