#pragma once

#include <cstdint>

namespace Quarro::Network {

/// The first byte of a packet.
enum class PacketType : std::uint8_t {
    ID_CONNECTION_REQUEST_ACCEPTED = 16,
    ID_CONNECTION_ATTEMPT_FAILED = 17,
    ID_ALREADY_CONNECTED = 18,
    ID_NO_FREE_INCOMING_CONNECTIONS = 20,
    ID_DISCONNECTION_NOTIFICATION = 21,
    ID_CONNECTION_LOST = 22,
    ID_CONNECTION_BANNED = 23,
    ID_INVALID_PASSWORD = 24,
    ID_INCOMPATIBLE_PROTOCOL = 25,
    ID_CONNECTED_TOO_RECENTLY = 26,
    /// A prefix: 64 bits of time, then the real id.
    ID_TIMESTAMP = 27,

    ID_VEHICLE_SYNC = 200,
    ID_AIM_SYNC = 203,
    ID_WEAPONS_UPDATE = 204,
    ID_BULLET_SYNC = 206,
    ID_PLAYER_SYNC = 207,
    ID_UNOCCUPIED_SYNC = 209,
    ID_TRAILER_SYNC = 210,
    ID_PASSENGER_SYNC = 211,
    ID_SPECTATE_SYNC = 212,
    ID_CUSTOM_RPC = 215,
};

} // namespace Quarro::Network
