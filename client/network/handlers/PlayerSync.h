#pragma once

namespace Quarro::Network {

class PacketData;

// The sync packets that the server relays from other players. One about anyone but a pooled remote player is dropped.

void OnPlayerSync(PacketData& data);

} // namespace Quarro::Network
