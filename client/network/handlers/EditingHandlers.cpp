#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/LocalPlayer.h"
#include "client/world/objects/MapObjectPlace.h"
#include "client/world/objects/PlayerAttachedObject.h"

namespace Quarro::Network::RPCs {
namespace {

void SetPlayerAttachedObject(PacketData& data)
{
    Players::Player* const player = Pools::Players().Get(data.ReadUInt16());
    const int index = data.ReadInt32();
    const bool isCreate = data.ReadBool();
    const Entities::AttachedObjectParams params{
        .Index = index,
        .Model = data.ReadInt32(),
        .BoneIndex = data.ReadInt32(),
        .Offset = data.ReadVector3(),
        .Rotation = WireSpace::ToObjectAngles(data.ReadVector3()),
        .Scale = data.ReadVector3(),
    };
    if (player)
        player->UpdateAttachedObject(isCreate, params);
}

void EditAttachedObject(PacketData& data)
{
    if (Entities::PlayerAttachedObject* const attached =
            Pools::Players().LocalPlayer().GetAttachedObject(data.ReadInt32()))
        attached->StartEdit();
}

void EditObject(PacketData& data)
{
    const bool isPlayerObject = data.ReadBool();
    if (MapObjectPlace* const object = Pools::Objects().Get(data.ReadUInt16()))
        object->StartEdit(isPlayerObject);
}

void CancelEdit(PacketData& /*data*/)
{
    if (const Handle<Entities::PlayerAttachedObject> attached = Pools::Players().LocalPlayer().EditingAttachedObject)
        attached->StopEdit();
    // Not only the one being edited: others may still be waiting for their turn.
    for (const auto& [id, object] : Pools::Objects().Items())
        object->StopEdit();
}

} // namespace

void RegisterEditingHandlers()
{
    RakNetClient::OnRPC(RPC_Type::SetPlayerAttachedObject) += SetPlayerAttachedObject;
    RakNetClient::OnRPC(RPC_Type::EditAttachedObject) += EditAttachedObject;
    RakNetClient::OnRPC(RPC_Type::EditObject) += EditObject;
    RakNetClient::OnRPC(RPC_Type::CancelEdit) += CancelEdit;
}

} // namespace Quarro::Network::RPCs
