#include "client/core/helpers/Utils.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/AnimationRequest.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Death.h"
#include "client/players/rig/Character.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/PedDefinition.h"

namespace Quarro::Network::RPCs {
namespace {

using Players::Player;
using Players::RemotePlayer;

Player* ReadPlayer(PacketData& data)
{
    return Pools::Players().Get(data.ReadUInt16());
}

RemotePlayer* ReadRemotePlayer(PacketData& data)
{
    return Pools::Players().GetRemote(data.ReadUInt16());
}

void ServerJoin(PacketData& data)
{
    constexpr std::size_t ColorAndKindBits = 40;
    const std::uint16_t id = data.ReadUInt16();
    data.IgnoreBits(ColorAndKindBits);
    Pools::Players().Create(id, data.ReadString<std::uint8_t>());
}

void ServerQuit(PacketData& data)
{
    Pools::Players().Remove(data.ReadUInt16());
}

void WorldPlayerAdd(PacketData& data)
{
    RemotePlayer* player = ReadRemotePlayer(data);
    const std::uint8_t team = data.ReadByte();
    const int skin = data.ReadInt32();
    const Vec3 position = WireSpace::ToPedPosition(data.ReadVector3());
    const float yaw = WireSpace::ToYaw(data.ReadFloat());
    const std::uint32_t color = data.ReadUInt32();
    const std::uint8_t fightingStyle = data.ReadByte();
    const bool visible = data.ReadBool();

    if (!Definitions::DefinitionDatabase::Get<Definitions::PedDefinition>(skin))
        Log::Warning("Ped model not found: {0}", skin);
    else if (player)
        player->Spawn(team, skin, position, yaw, color, fightingStyle, visible);
}

void WorldPlayerRemove(PacketData& data)
{
    if (RemotePlayer* player = ReadRemotePlayer(data))
        player->Remove(false);
}

void WorldPlayerDeath(PacketData& data)
{
    if (const Player* player = ReadPlayer(data); player && player->Controller())
        player->Controller()->StartAbility<Death>();
}

void ApplyAnimation(PacketData& data)
{
    Player* player = ReadPlayer(data);
    if (const std::optional<AnimationPlaybackParams> params = ReadAnimationRequest(data); player && params)
        player->ApplyAnimation(*params);
}

void ClearAnimations(PacketData& data)
{
    if (Player* player = ReadPlayer(data))
        player->ClearAnimations();
}

void EnterVehicle(PacketData& data)
{
    RemotePlayer* player = ReadRemotePlayer(data);
    const std::uint16_t vehicleID = data.ReadUInt16();
    if (player)
        player->OnEnterVehicle(vehicleID, data.ReadByte() == 1);
}

void ExitVehicle(PacketData& data)
{
    if (RemotePlayer* player = ReadRemotePlayer(data))
        player->RemoveFromVehicle(false);
}

void SetPlayerSkin(PacketData& data)
{
    if (Player* player = Pools::Players().Get(data.ReadInt32()))
        player->SetModelIndex(data.ReadInt32());
}

void SetPlayerColor(PacketData& data)
{
    if (RemotePlayer* player = ReadRemotePlayer(data))
        player->SetNameColor(Utils::RGBAToColor(data.ReadUInt32()));
}

void ShowPlayerNameTag(PacketData& data)
{
    if (RemotePlayer* player = ReadRemotePlayer(data))
        player->SetTagsVisible(data.ReadByte() != 0);
}

void UpdateScoresAndPings(PacketData& data)
{
    constexpr int RecordBits = 80;
    for (int left = data.GetNumberOfBitsUsed() / RecordBits; left > 0; --left) {
        Player* player = ReadPlayer(data);
        const int score = data.ReadInt32();
        const std::uint32_t ping = data.ReadUInt32();
        if (player) {
            player->Score = score;
            player->Ping = ping;
        }
    }
}

} // namespace

void RegisterPlayerHandlers()
{
    RakNetClient::OnRPC(RPC_Type::ServerJoin) += ServerJoin;
    RakNetClient::OnRPC(RPC_Type::ServerQuit) += ServerQuit;
    RakNetClient::OnRPC(RPC_Type::WorldPlayerAdd) += WorldPlayerAdd;
    RakNetClient::OnRPC(RPC_Type::WorldPlayerRemove) += WorldPlayerRemove;
    RakNetClient::OnRPC(RPC_Type::WorldPlayerDeath) += WorldPlayerDeath;
    RakNetClient::OnRPC(RPC_Type::ApplyAnimation) += ApplyAnimation;
    RakNetClient::OnRPC(RPC_Type::ClearAnimations) += ClearAnimations;
    RakNetClient::OnRPC(RPC_Type::EnterVehicle) += EnterVehicle;
    RakNetClient::OnRPC(RPC_Type::ExitVehicle) += ExitVehicle;
    RakNetClient::OnRPC(RPC_Type::SetPlayerSkin) += SetPlayerSkin;
    RakNetClient::OnRPC(RPC_Type::SetPlayerColor) += SetPlayerColor;
    RakNetClient::OnRPC(RPC_Type::ShowPlayerNameTag) += ShowPlayerNameTag;
    RakNetClient::OnRPC(RPC_Type::UpdateScoresAndPings) += UpdateScoresAndPings;
}

} // namespace Quarro::Network::RPCs
