#pragma once

#include <cstdint>

namespace Quarro::Network {

namespace RakNet {

enum class PacketPriority : std::uint8_t {
    SYSTEM_PRIORITY = 0,
    HIGH_PRIORITY = 1,
    MEDIUM_PRIORITY = 2,
    LOW_PRIORITY = 3,
    NUMBER_OF_PRIORITIES = 4,
};

enum class PacketReliability : std::uint8_t {
    UNRELIABLE = 0,
    UNRELIABLE_SEQUENCED = 1,
    RELIABLE = 2,
    RELIABLE_ORDERED = 3,
    RELIABLE_SEQUENCED = 4,
};

} // namespace RakNet

using RakNet::PacketPriority;
using RakNet::PacketReliability;

enum class OrderingChannels : char {
    Default = 0,
    /// Beyond the transport's last channel, so it travels as `Default`.
    VoiceChat = 49,
};

} // namespace Quarro::Network
