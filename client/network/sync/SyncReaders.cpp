/*
 * Unpacks the records that other clients sent, taking the fields strictly in wire order, so moving
 * one read shifts all that follow it. Small helpers undo the compact forms: optional numbers,
 * nibbles, packed rotations and packed vectors. Vehicle speeds are multiplied back to metres per
 * second. Each reader ends with a test for finite numbers, and its result tells the caller whether
 * the record may be kept.
 */
#include "client/core/helpers/BitReader.h"
#include "client/network/PacketData.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/sync/SyncData.h"

namespace Quarro::Network::SyncData {
namespace {

// Keeps weapon numbers 0 to 63 and cuts off the extended key above them: 0x58 becomes 0x18, weapon
// 24. The driver's reader applies it; the on-foot and passenger readers keep the whole byte.
constexpr std::uint8_t WeaponNumberMask = 0x3F;
// The seat is in bits 0 to 2 and the drive-by value in bits 6 and 7: 0x43 is seat 3 with drive-by
// 1.
constexpr std::uint8_t SeatMask = 0x07;
constexpr int DriveByShift = 6;

// One value that is not finite makes the whole result false.
template <class... Values>
bool AreFinite(const Values&... values)
{
    return (Math::IsFinite(values) && ...);
}

// Negative tilts are held as two's complement, so -128 is 65408. On-foot records send the two axes
// as optional fields and cannot use this.
template <class Record>
void ReadControls(PacketData& packet, Record& syncData)
{
    syncData.LeftRightAnalog = packet.ReadUInt16();
    syncData.UpDownAnalog = packet.ReadUInt16();
    syncData.Keys = packet.ReadUInt16();
}

/// Four bits cover 0 to 100 in steps of seven, the last step meaning "full".
std::uint8_t FromNibble(int nibble)
{
    return static_cast<std::uint8_t>(nibble == 15 ? 100 : nibble * 7);
}

// Health is the high nibble: 0xF7 gives health 100 and armour 49.
template <class Record>
void ReadHealthAndArmour(PacketData& packet, Record& syncData)
{
    const std::uint8_t packed = packet.ReadByte();
    syncData.Health = FromNibble(packed >> 4);
    syncData.Armour = FromNibble(packed & 0x0F);
}

/// A field that is sent only when the bit before it is set.
std::uint16_t ReadOptionalUInt16(PacketData& packet)
{
    return packet.ReadBool() ? packet.ReadUInt16() : 0;
}

// The components arrive with w first, and the axes are swapped once the quaternion is whole.
Quat ReadPackedRotation(PacketData& packet)
{
    Quat rotation;
    packet.ReadNormQuat(rotation.w, rotation.x, rotation.y, rotation.z);
    return WireSpace::SwapEulerAxes(rotation);
}

// The wire's second component lands in z and its third in y, which gives the engine's axes. No
// speed scale is applied here.
Vec3 ReadPackedVector(PacketData& packet)
{
    Vec3 vector;
    packet.ReadCompressedVector(vector.x, vector.z, vector.y);
    return vector;
}

} // namespace

bool ReadOnFootPacket(PacketData& packet, OnFootSyncData& syncData)
{
    syncData.LeftRightAnalog = ReadOptionalUInt16(packet);
    syncData.UpDownAnalog = ReadOptionalUInt16(packet);
    syncData.Keys = packet.ReadUInt16();
    syncData.Position = WireSpace::ToPedPosition(packet.ReadVector3());
    syncData.Rotation = ReadPackedRotation(packet);
    ReadHealthAndArmour(packet, syncData);
    syncData.CurrentWeapon = packet.ReadByte();
    syncData.SpecialAction = SpecialAction{packet.ReadByte()};
    syncData.MoveSpeed = ReadPackedVector(packet);

    // A fresh record holds 0 here, which does not mean "not surfing", so the marker is set before
    // the bit is read. With the bit clear, the offsets stay untouched.
    syncData.SurfingInfo = OnFootSyncData::NotSurfing;
    if (packet.ReadBool()) {
        syncData.SurfingInfo = packet.ReadUInt16();
        syncData.SurfingOffsets = packet.ReadVector3();
    }
    syncData.Animation = ReadOptionalUInt16(packet);

    // The speed is judged as it will be used: scaling can overflow.
    return AreFinite(syncData.Position, syncData.MoveSpeed * OnFootSpeedScale, syncData.SurfingOffsets);
}

bool ReadDrivePacket(PacketData& packet, DriveSyncData& syncData)
{
    syncData.VehicleID = packet.ReadUInt16();
    ReadControls(packet, syncData);
    syncData.Rotation = ReadPackedRotation(packet);
    syncData.Position = packet.ReadVector3();
    syncData.MoveSpeed = ReadPackedVector(packet) * VehicleSpeedScale;
    syncData.VehicleHealth = packet.ReadUInt16();
    ReadHealthAndArmour(packet, syncData);
    syncData.CurrentWeapon = packet.ReadByte() & WeaponNumberMask;
    syncData.SirenOn = packet.ReadBool() ? 1 : 0;
    syncData.LandingGearState = packet.ReadBool() ? 1 : 0;
    // Without the bit the record keeps the speed it came with, one reason why it must be fresh.
    if (packet.ReadBool())
        syncData.TrainSpeed = packet.ReadFloat();
    syncData.TrailerID = ReadOptionalUInt16(packet);
    return AreFinite(syncData.Position, syncData.MoveSpeed, syncData.TrainSpeed);
}

bool ReadPassengerPacket(PacketData& packet, PassengerSyncData& syncData)
{
    syncData.VehicleID = packet.ReadUInt16();
    const std::uint8_t seat = packet.ReadByte();
    syncData.SeatFlags = seat & SeatMask;
    syncData.DriveBy = seat >> DriveByShift;
    syncData.CurrentWeapon = packet.ReadByte();
    // Whole bytes here, unlike the nibbles of the on-foot and driver records.
    syncData.Health = packet.ReadByte();
    syncData.Armour = packet.ReadByte();
    ReadControls(packet, syncData);
    syncData.Position = packet.ReadVector3();
    return AreFinite(syncData.Position);
}

bool ReadUnoccupiedPacket(PacketData& packet, UnoccupiedSyncData& syncData)
{
    syncData.VehicleID = packet.ReadUInt16();
    syncData.Seat = packet.ReadByte();
    syncData.Roll = packet.ReadVector3();
    syncData.Direction = packet.ReadVector3();
    syncData.Position = packet.ReadVector3();
    // Both velocities are scaled before the test below, so a product that overflows to infinity
    // drops the record.
    syncData.Velocity = packet.ReadVector3() * VehicleSpeedScale;
    syncData.AngularVelocity = packet.ReadVector3() * VehicleSpeedScale;
    syncData.Health = packet.ReadFloat();
    return AreFinite(syncData.Roll, syncData.Direction, syncData.Position, syncData.Velocity, syncData.AngularVelocity,
                     syncData.Health);
}

bool ReadAimPacket(PacketData& packet, AimSyncData& syncData)
{
    syncData.CameraMode = packet.ReadByte();
    syncData.F1 = packet.ReadVector3();
    syncData.Position = packet.ReadVector3();
    syncData.Z = packet.ReadFloat();

    // One byte holds both fields, and the order of the two reads decides which bits each gets. Six
    // bits keep the zoom within 0 to 63.
    BitReader fields(packet.ReadByte());
    syncData.WeaponState = static_cast<WeaponState>(fields.Read(2));
    syncData.CameraZoom = static_cast<std::uint8_t>(fields.Read(6));
    return AreFinite(syncData.F1, syncData.Position, syncData.Z);
}

bool ReadBulletPacket(PacketData& packet, BulletSyncData& syncData)
{
    syncData.HitType = packet.ReadByte();
    syncData.HitID = packet.ReadUInt16();
    syncData.Origin = packet.ReadVector3();
    syncData.HitPosition = packet.ReadVector3();
    syncData.Offsets = packet.ReadVector3();
    syncData.WeaponID = packet.ReadByte();
    return AreFinite(syncData.Origin, syncData.HitPosition, syncData.Offsets);
}

bool ReadTrailerPacket(PacketData& packet, TrailerSyncData& syncData)
{
    syncData.TrailerID = packet.ReadUInt16();
    syncData.Position = packet.ReadVector3();
    // Braces make the four reads run from left to right; as arguments in parentheses their order
    // would be unspecified.
    const Quat rotation{packet.ReadFloat(), packet.ReadFloat(), packet.ReadFloat(), packet.ReadFloat()};
    syncData.Rotation = WireSpace::SwapEulerAxes(rotation);
    syncData.Velocity = packet.ReadVector3() * VehicleSpeedScale;
    syncData.AngularVelocity = packet.ReadVector3() * VehicleSpeedScale;
    // The raw rotation is tested beside the converted one, so a bad number counts even if the
    // conversion were to hide it.
    return AreFinite(syncData.Position, rotation, syncData.Rotation, syncData.Velocity, syncData.AngularVelocity);
}

} // namespace Quarro::Network::SyncData
