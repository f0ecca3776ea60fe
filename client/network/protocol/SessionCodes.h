#pragma once

#include <cstdint>

namespace Quarro::Network {

/// It only moves forward: a closed or lost connection leaves it at `Connected`.
enum class NetworkState { None = 0, Connecting = 1, Connected = 2, Disconnected = 3 };

enum class ConnectionRejectReason : std::uint8_t { BadVersion = 1, BadNickName = 2, BadMod = 3, BadPlayerID = 4 };

} // namespace Quarro::Network
