/*
 * Turns the server's NPC messages into calls on pooled actors. Initialize subscribes to the moment
 * when the RPC tables are filled, and OnRegistrationRPCs then ties the handlers to their message
 * types. Create and Destroy deal with the pool themselves; the others go through ForNpc, which
 * reads the id, looks the actor up and hands on the rest of the payload. The payload carries no
 * field names, so a handler has to read its fields in the order in which they were written.
 */
#include "client/players/NPC.h"

#include "client/core/pools/ActorPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/RPCs.h"
#include "client/network/handlers/AnimationRequest.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/Actor.h"

namespace Quarro::NPC {
namespace {

using namespace Network;
using Entities::Actor;

// Moves the id on the wire into the numbering of the actor pool: 3 becomes FirstNpcID + 3. The
// result keeps the low 16 bits of the sum.
std::uint16_t ReadActorID(PacketData& data)
{
    return static_cast<std::uint16_t>(data.ReadUInt32() + Actor::FirstNpcID);
}

/// Most handlers start with an NPC's id, and do nothing for one that is not there.
template <void (*Handler)(Actor&, PacketData&)>
void ForNpc(PacketData& data)
{
    // The id is consumed even if no actor has it, so a handler's first read is the field behind
    // the id.
    if (Actor* npc = Pools::Actors().Get(ReadActorID(data)))
        Handler(*npc, data);
}

void Create(PacketData& data)
{
    // The reads below run in statement order; moving one of them gives the fields after it the
    // wrong bytes.
    CreateActorParams params{.FindHeight = true, .CustomMovement = true};
    params.ID = ReadActorID(data);
    params.Skin = data.ReadInt32();
    params.Position = WireSpace::ToPedPosition(data.ReadVector3());
    params.Rotation = WireSpace::ToYaw(data.ReadFloat());
    params.Health = data.ReadFloat();
    params.MaxHealth = data.ReadFloat();
    params.Armour = data.ReadFloat();
    // This flag travels as a whole 32-bit integer, unlike the single ReadBool in GoTo.
    params.DrawTags = data.ReadInt32() != 0;
    Pools::Actors().Create(params);
}

void Destroy(PacketData& data)
{
    Pools::Actors().Remove(ReadActorID(data));
}

void SetPosition(Actor& npc, PacketData& data)
{
    // SetPosition returns a task, which Start sets going for the actor. The `false` takes the
    // height as sent, where Create asks for it to be found.
    npc.Start(npc.SetPosition(WireSpace::ToPedPosition(data.ReadVector3()), false));
}

void SetFacingAngle(Actor& npc, PacketData& data)
{
    npc.SetRotation(WireSpace::ToYaw(data.ReadFloat()));
}

void GoTo(Actor& npc, PacketData& data)
{
    constexpr std::size_t GaitBits = 32;
    const Vec3 target = WireSpace::ToPedPosition(data.ReadVector3());
    // Nothing here uses the gait, but its 32 bits lie between target and speed. Unless they are
    // skipped, the speed would be read from them.
    data.IgnoreBits(GaitBits);
    const float speed = data.ReadFloat();
    const float findHeightOffset = data.ReadFloat();
    const bool findHeight = data.ReadBool();
    // The offset comes before the flag on the wire and after it in this call, hence the locals.
    npc.MoveToPoint(target, speed, findHeight, findHeightOffset);
}

void SetHealth(Actor& npc, PacketData& data)
{
    npc.SetHealth(data.ReadFloat());
}

void SetMaxHealth(Actor& npc, PacketData& data)
{
    npc.SetMaxHealth(data.ReadFloat());
}

void SetArmour(Actor& npc, PacketData& data)
{
    npc.SetArmour(data.ReadFloat());
}

void SetModel(Actor& npc, PacketData& data)
{
    npc.SetModelIndex(data.ReadInt32());
}

void StopMoving(Actor& npc, PacketData& /*data*/)
{
    npc.StopMoving();
}

void ApplyAnimation(Actor& npc, PacketData& data)
{
    // A request that yields no parameters leaves the actor as it is.
    if (const std::optional<AnimationPlaybackParams> params = ReadAnimationRequest(data))
        npc.ApplyAnimation(*params);
}

void ClearAnimation(Actor& npc, PacketData& /*data*/)
{
    npc.ClearAnimations();
}

void SetTagsVisible(Actor& npc, PacketData& data)
{
    npc.SetTagsVisible(data.ReadInt32() != 0);
}

void OnRegistrationRPCs()
{
    // These two are added without ForNpc: one has no actor to look up yet, the other needs just
    // the id.
    RakNetClient::OnRPC(RPC_Type::NPC_Create) += Create;
    RakNetClient::OnRPC(RPC_Type::NPC_Destroy) += Destroy;
    RakNetClient::OnRPC(RPC_Type::NPC_SetPosition) += ForNpc<SetPosition>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetFacingAngle) += ForNpc<SetFacingAngle>;
    RakNetClient::OnRPC(RPC_Type::NPC_GoTo) += ForNpc<GoTo>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetHealth) += ForNpc<SetHealth>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetMaxHealth) += ForNpc<SetMaxHealth>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetArmour) += ForNpc<SetArmour>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetModel) += ForNpc<SetModel>;
    RakNetClient::OnRPC(RPC_Type::NPC_StopMoving) += ForNpc<StopMoving>;
    RakNetClient::OnRPC(RPC_Type::NPC_ApplyAnimation) += ForNpc<ApplyAnimation>;
    RakNetClient::OnRPC(RPC_Type::NPC_ClearAnimation) += ForNpc<ClearAnimation>;
    RakNetClient::OnRPC(RPC_Type::NPC_SetTagsVisible) += ForNpc<SetTagsVisible>;
}

} // namespace

Subscription Initialize()
{
    return RPCs::OnRegistration.Subscribe(OnRegistrationRPCs);
}

} // namespace Quarro::NPC
