/*
 * Creates and removes the server's actors in the actor pool as its two RPCs arrive, converting
 * positions and angles from the wire's space to the engine's.
 */
#include "client/core/pools/ActorPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"

namespace Quarro::Network::RPCs {
namespace {

void WorldActorAdd(PacketData& data)
{
    // Initializers inside braces run from left to right, so the order of the members is also the
    // order of the reads. Health is not read from the payload.
    Pools::Actors().Create({
        .ID = data.ReadUInt16(),
        .Skin = data.ReadInt32(),
        .Position = WireSpace::ToPedPosition(data.ReadVector3()),
        .Rotation = WireSpace::ToYaw(data.ReadFloat()),
        .Health = Math::Infinity,
        .MaxHealth = Math::Infinity,
    });
}

void WorldActorRemove(PacketData& data)
{
    Pools::Actors().Remove(data.ReadUInt16());
}

} // namespace

void RegisterActorHandlers()
{
    RakNetClient::OnRPC(RPC_Type::WorldActorAdd) += WorldActorAdd;
    RakNetClient::OnRPC(RPC_Type::WorldActorRemove) += WorldActorRemove;
}

} // namespace Quarro::Network::RPCs
