#pragma once

namespace Quarro::Network {

class PacketData;

// What other players report of vehicles that they do not drive. A report on one that is not built is dropped.

void OnUnoccupiedSync(PacketData& data);
void OnTrailerSync(PacketData& data);

} // namespace Quarro::Network
