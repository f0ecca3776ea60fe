#pragma once

namespace Quarro::Network {

class PacketData;

// The sync packets that the server relays from other players. One about anyone but a pooled remote player is dropped.

void OnPlayerSync(PacketData& data);
void OnVehicleSync(PacketData& data);
void OnPassengerSync(PacketData& data);
void OnAimSync(PacketData& data);
void OnBulletSync(PacketData& data);

} // namespace Quarro::Network
