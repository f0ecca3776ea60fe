#pragma once

#include "client/network/protocol/AnimationPlaybackParams.h"

#include <optional>

namespace Quarro::Network {

class PacketData;

/// Reads the animation that the server asks of a player or an NPC. Nothing for the animation "null".
std::optional<AnimationPlaybackParams> ReadAnimationRequest(PacketData& data);

} // namespace Quarro::Network
