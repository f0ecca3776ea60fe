#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/world/objects/MapObjectPlace.h"
#include "client/world/streaming/WorldStream.h"

namespace Quarro::Network::RPCs {
namespace {

MapObjectPlace* ReadObject(PacketData& data)
{
    return Pools::Objects().Get(data.ReadUInt16());
}

Vec3 ReadAngles(PacketData& data)
{
    return WireSpace::ToObjectAngles(data.ReadVector3());
}

void CreateObject(PacketData& data)
{
    CreateObjectParams object{
        .ID = data.ReadUInt16(),
        .Model = data.ReadInt32(),
        .Position = data.ReadVector3(),
        .Rotation = ReadAngles(data),
        .DrawDistance = data.ReadFloat(),
        .NoCameraCollision = data.ReadByte() != 0,
        .AttachToVehicleID = data.ReadUInt16(),
        .AttachToObjectID = data.ReadUInt16(),
    };
    if (object.AttachToVehicleID != NoID || object.AttachToObjectID != NoID) {
        object.AttachOffset = data.ReadVector3();
        object.AttachRotation = ReadAngles(data);
        object.SyncRotation = data.ReadByte() != 0;
    }
    Pools::Objects().Remove(object.ID);
    Pools::Objects().Create(object);
}

void SetObjectPos(PacketData& data)
{
    if (MapObjectPlace* const object = ReadObject(data))
        WorldStream::SetItemPosition(*object, data.ReadVector3());
}

void SetObjectRot(PacketData& data)
{
    if (MapObjectPlace* const object = ReadObject(data))
        object->SetRotation(ReadAngles(data));
}

void MoveObject(PacketData& data)
{
    MapObjectPlace* const object = ReadObject(data);
    if (!object)
        return;
    WorldStream::SetItemPosition(*object, data.ReadVector3());
    const Vec3 target = data.ReadVector3();
    const float speed = data.ReadFloat();
    object->Move(target, Math::FromEuler(ReadAngles(data)), speed);
}

void StopObject(PacketData& data)
{
    if (MapObjectPlace* const object = ReadObject(data))
        object->StopMove();
}

void DestroyObject(PacketData& data)
{
    Pools::Objects().Remove(data.ReadUInt16());
}

} // namespace

void RegisterObjectHandlers()
{
    RakNetClient::OnRPC(RPC_Type::CreateObject) += CreateObject;
    RakNetClient::OnRPC(RPC_Type::SetObjectPos) += SetObjectPos;
    RakNetClient::OnRPC(RPC_Type::SetObjectRot) += SetObjectRot;
    RakNetClient::OnRPC(RPC_Type::MoveObject) += MoveObject;
    RakNetClient::OnRPC(RPC_Type::StopObject) += StopObject;
    RakNetClient::OnRPC(RPC_Type::DestroyObject) += DestroyObject;
}

} // namespace Quarro::Network::RPCs
