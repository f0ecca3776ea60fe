#pragma once

#include <cstdint>

namespace Quarro::Network {

/// The RPCs that travel inside `ID_CUSTOM_RPC` packets. They are only received, unless marked.
enum class RPC_CustomType : std::uint16_t {
    Login = 1,          ///< Reserved: neither sent nor handled.
    ScriptingEvent = 2, ///< Sent and received.
    AudioData = 3,      ///< Sent and received.
    AudioStreamOpen = 4,
    AudioStreamClose = 5,
    SetVoiceChatVolume = 6,
    SetVehicleHandling = 7,
    SetVehicleWindowColor = 12,
    ResetVehicleWindowColor = 13,
    SetVehicleLicensePlate = 14,
    SetVehicleComponent = 17,
    SetChatInputStatus = 29, ///< Sent.
    InitVehicle = 32,
    AudioStreamSetVolume = 34,
};

} // namespace Quarro::Network
