#pragma once

#include "client/network/sync/SyncRecords.h"

namespace Quarro::Network {
class PacketData;
}

/// The sync records on the wire. The server repacks the on-foot and driver records before it passes them on, so their
/// readers are not the reverse of their writers.
namespace Quarro::Network::SyncData {

/// Metres per second in one unit of speed on the wire.
inline constexpr float OnFootSpeedScale = 50.0f;
inline constexpr float VehicleSpeedScale = 51.0f;

// Each writer appends to a packet that holds its id. It swaps the axes of vectors and nothing else: a person's height,
// the rotation (`WireSpace`) and the speed scale are the sender's business. Only the trailer's converts for itself.

void WriteOnFootPacket(PacketData& packet, const OnFootSyncData& syncData);
void WriteDrivePacket(PacketData& packet, const DriveSyncData& syncData);
void WritePassengerPacket(PacketData& packet, const PassengerSyncData& syncData);
void WriteUnoccupiedPacket(PacketData& packet, const UnoccupiedSyncData& syncData);
void WriteAimPacket(PacketData& packet, const AimSyncData& syncData);
void WriteBulletPacket(PacketData& packet, const BulletSyncData& syncData);
void WriteSpectatePacket(PacketData& packet, const SpectateSyncData& syncData);
void WriteTrailerPacket(PacketData& packet, const TrailerSyncData& syncData);

// Each reader starts after the sender's id and fills a fresh record with engine values; only the on-foot speed stays
// scaled. It returns false when the record holds a number that is not finite, and must then be dropped.

[[nodiscard]] bool ReadOnFootPacket(PacketData& packet, OnFootSyncData& syncData);
[[nodiscard]] bool ReadDrivePacket(PacketData& packet, DriveSyncData& syncData);
[[nodiscard]] bool ReadPassengerPacket(PacketData& packet, PassengerSyncData& syncData);
[[nodiscard]] bool ReadUnoccupiedPacket(PacketData& packet, UnoccupiedSyncData& syncData);
[[nodiscard]] bool ReadAimPacket(PacketData& packet, AimSyncData& syncData);
[[nodiscard]] bool ReadBulletPacket(PacketData& packet, BulletSyncData& syncData);
[[nodiscard]] bool ReadTrailerPacket(PacketData& packet, TrailerSyncData& syncData);

} // namespace Quarro::Network::SyncData
