/*
 * Gives names to the numbers that both ends of the connection use for their calls. When sending,
 * the client turns the value into decimal text and uses that as the slot's name; on arrival the
 * text is parsed back into a byte, which picks the handler. The numbers are therefore part of the
 * protocol: changing one here makes the client talk to, or listen on, another slot. Gaps between
 * them carry no meaning in this enum.
 */
#pragma once

#include <cstdint>

namespace Quarro::Network {

/// The classic RPCs, each a signal to the slot named by its number. They are only received, unless marked.
enum class RPC_Type : std::uint8_t {
    SetPlayerPos = 12,
    SetPlayerHealth = 14,
    TogglePlayerControllable = 15,
    SetPlayerFacingAngle = 19,
    ResetPlayerWeapons = 21,
    GivePlayerWeapon = 22,
    SetVehicleParamsEx = 24,
    // Sending this one addresses the slot "25".
    ClientJoin = 25,   ///< Sent.
    // One number serves both directions, so the handler for 26 sees only what the server sends,
    // while the client's own signal leaves under the same slot name.
    EnterVehicle = 26, ///< Sent and received.
    CancelEdit = 28,
    SetPlayerTime = 29,
    WorldPlayerAdd = 32,
    Create3DTextLabel = 36,
    DisableCheckpoint = 37,
    SetRaceCheckpoint = 38,
    DisableRaceCheckpoint = 39,
    CreateObject = 44,
    SetObjectPos = 45,
    SetObjectRot = 46,
    DestroyObject = 47,
    ServerCommand = 50, ///< Sent.
    Spawn = 52,         ///< Sent.
    Death = 53,         ///< Sent.
    SetPlayerMapIcon = 56,
    RemoveVehicleComponent = 57,
    Destroy3DTextLabel = 58,
    ChatBubble = 59,
    DestroyPickup = 63,
    SetPlayerArmour = 66,
    SetSpawnInfo = 68,
    PutPlayerInVehicle = 70,
    RemovePlayerFromVehicle = 71,
    SetPlayerColor = 72,
    ShowPlayerNameTag = 80,
    InterpolateCamera = 82,
    ApplyAnimation = 86,
    ClearAnimations = 87,
    ClientMessage = 93,
    SetWorldTime = 94,
    CreatePickup = 95,
    ScmEvent = 96,
    MoveObject = 99,
    Chat = 101, ///< Sent and received.
    SetCheckpoint = 107,
    SetPlayerAttachedObject = 113,
    PlayerGiveTakeDamage = 115, ///< Sent.
    EditAttachedObject = 116,   ///< Sent and received.
    EditObject = 117,           ///< Sent and received.
    OnInteriorChanged = 118,    ///< Sent.
    MapMarker = 119,            ///< Sent.
    StopObject = 122,
    ToggleSpectating = 124,
    SetSpectatePlayer = 126,
    SetSpectateVehicle = 127,
    RequestSpawn = 129,
    ConnectionRejected = 130,
    PickedUpPickup = 131, ///< Sent.
    ServerJoin = 137,
    ServerQuit = 138,
    PlayerInit = 139,
    RemovePlayerMapIcon = 144,
    AttachTrailerToVehicle = 148,
    DetachTrailerFromVehicle = 149,
    SetPlayerSkin = 153,
    ExitVehicle = 154,          ///< Sent and received.
    UpdateScoresAndPings = 155, ///< Sent and received.
    SetPlayerInterior = 156,
    SetCameraPos = 157,
    SetCameraLookAt = 158,
    SetVehiclePos = 159,
    SetVehicleZAngle = 160,
    SetVehicleParamsForPlayer = 161,
    SetCameraBehindPlayer = 162,
    WorldPlayerRemove = 163,
    WorldVehicleAdd = 164,
    WorldVehicleRemove = 165,
    WorldPlayerDeath = 166,
    WorldActorAdd = 171,
    WorldActorRemove = 172,
    // The block from here to 234 concerns the server's NPCs.
    NPC_Create = 221,
    NPC_Destroy = 222,
    NPC_SetPosition = 223,
    NPC_SetFacingAngle = 224,
    NPC_GoTo = 225,
    NPC_SetHealth = 226,
    NPC_SetMaxHealth = 227,
    NPC_SetArmour = 228,
    NPC_SetModel = 229,
    NPC_StopMoving = 230,
    // The only one of the NPC block that goes from the client to the server.
    NPC_TakeDamage = 231, ///< Sent.
    NPC_ApplyAnimation = 232,
    NPC_ClearAnimation = 233,
    NPC_SetTagsVisible = 234,
};

} // namespace Quarro::Network
