/*
 * Appends the fields of each record to a packet in a fixed order that the receiving side counts
 * on. Numbers go out in the width of their type, so changing a field's type in a record changes
 * the wire format too. Passenger and aim records squeeze two small fields into one byte, and the
 * trailer's writer alone converts its rotation and speeds on the way.
 */
#include "client/network/PacketData.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/sync/SyncData.h"

namespace Quarro::Network::SyncData {
namespace {

// Four full floats, w first. The on-foot and driver readers get a packed form back instead.
void WriteRotation(PacketData& packet, const Quat& rotation)
{
    for (const float component : {rotation.w, rotation.x, rotation.y, rotation.z})
        packet.Write(component);
}

template <class Record>
void WriteControls(PacketData& packet, const Record& syncData)
{
    packet.Write(syncData.LeftRightAnalog);
    packet.Write(syncData.UpDownAnalog);
    packet.Write(syncData.Keys);
}

// Nothing is masked: a low part of 64 or more would spill into the top bits, and a top part above
// 3 loses its upper bits in the cast. 2 and 10 give 128 + 10 = 138.
void WriteSharedByte(PacketData& packet, std::uint8_t topTwoBits, std::uint8_t lowSixBits)
{
    packet.Write(static_cast<std::uint8_t>(topTwoBits << 6 | lowSixBits));
}

} // namespace

// Both axes go out even when they are 0, and health and armour take a byte each, while
// `ReadOnFootPacket` expects optional axes and shared nibbles.
void WriteOnFootPacket(PacketData& packet, const OnFootSyncData& syncData)
{
    WriteControls(packet, syncData);
    packet.WriteVector3(syncData.Position);
    WriteRotation(packet, syncData.Rotation);
    packet.Write(syncData.Health);
    packet.Write(syncData.Armour);
    packet.Write(syncData.CurrentWeapon);
    packet.Write(static_cast<std::uint8_t>(syncData.SpecialAction));
    packet.WriteVector3(syncData.MoveSpeed);
    packet.WriteVector3(syncData.SurfingOffsets);
    packet.Write(syncData.SurfingInfo);
    // Goes out as 32 bits, and comes back as 16 or not at all.
    packet.Write(syncData.Animation);
}

void WriteDrivePacket(PacketData& packet, const DriveSyncData& syncData)
{
    packet.Write(syncData.VehicleID);
    WriteControls(packet, syncData);
    WriteRotation(packet, syncData.Rotation);
    packet.WriteVector3(syncData.Position);
    packet.WriteVector3(syncData.MoveSpeed);
    // A float here, though the reader gets a whole 16-bit number.
    packet.Write(syncData.VehicleHealth);
    packet.Write(syncData.Health);
    packet.Write(syncData.Armour);
    packet.Write(syncData.CurrentWeapon);
    packet.Write(syncData.SirenOn);
    packet.Write(syncData.LandingGearState);
    // The trailer precedes the train's speed here and follows it in `ReadDrivePacket`.
    packet.Write(syncData.TrailerID);
    packet.Write(syncData.TrainSpeed);
}

void WritePassengerPacket(PacketData& packet, const PassengerSyncData& syncData)
{
    packet.Write(syncData.VehicleID);
    WriteSharedByte(packet, syncData.DriveBy, syncData.SeatFlags);
    packet.Write(syncData.CurrentWeapon);
    packet.Write(syncData.Health);
    packet.Write(syncData.Armour);
    WriteControls(packet, syncData);
    packet.WriteVector3(syncData.Position);
}

void WriteUnoccupiedPacket(PacketData& packet, const UnoccupiedSyncData& syncData)
{
    packet.Write(syncData.VehicleID);
    packet.Write(syncData.Seat);
    packet.WriteVector3(syncData.Roll);
    packet.WriteVector3(syncData.Direction);
    packet.WriteVector3(syncData.Position);
    // The reader multiplies both velocities by 51, so they must be divided beforehand: 25.5 metres
    // per second is 0.5 here.
    packet.WriteVector3(syncData.Velocity);
    packet.WriteVector3(syncData.AngularVelocity);
    packet.Write(syncData.Health);
}

void WriteAimPacket(PacketData& packet, const AimSyncData& syncData)
{
    packet.Write(syncData.CameraMode);
    packet.WriteVector3(syncData.F1);
    packet.WriteVector3(syncData.Position);
    packet.Write(syncData.Z);
    WriteSharedByte(packet, static_cast<std::uint8_t>(syncData.WeaponState), syncData.CameraZoom);
    packet.Write(std::uint8_t{0}); // Servers expect one more byte, which nobody reads.
}

void WriteBulletPacket(PacketData& packet, const BulletSyncData& syncData)
{
    packet.Write(syncData.HitType);
    packet.Write(syncData.HitID);
    packet.WriteVector3(syncData.Origin);
    packet.WriteVector3(syncData.HitPosition);
    packet.WriteVector3(syncData.Offsets);
    packet.Write(syncData.WeaponID);
}

// `SyncData` declares no reader for this record.
void WriteSpectatePacket(PacketData& packet, const SpectateSyncData& syncData)
{
    WriteControls(packet, syncData);
    packet.WriteVector3(syncData.Position);
}

void WriteTrailerPacket(PacketData& packet, const TrailerSyncData& syncData)
{
    packet.Write(syncData.TrailerID);
    packet.WriteVector3(syncData.Position);
    WriteRotation(packet, WireSpace::SwapEulerAxes(syncData.Rotation));
    // The record itself stays in metres per second: 102 goes out as 2, and `ReadTrailerPacket`
    // makes it 102 again.
    packet.WriteVector3(syncData.Velocity / VehicleSpeedScale);
    packet.WriteVector3(syncData.AngularVelocity / VehicleSpeedScale);
}

} // namespace Quarro::Network::SyncData
