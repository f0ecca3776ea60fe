#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/WireSpace.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "engine/base/Log.h"

namespace Quarro::Network::RPCs {
namespace {

using Vehicles::VehicleManager;
using namespace Vehicles::Controllers;

/// The strength of the spring with which the server moves a bonnet or a boot.
constexpr float HingeSpeed = 50.0f;

/// Paint jobs come through the page instead.
enum class ScmEvents : std::uint32_t { PaintJob = 1, VehicleComponent = 2, VehicleColor = 3 };

bool ReadFlag(PacketData& data)
{
    return data.ReadByte() != 0;
}

Quat ReadRotation(PacketData& data)
{
    Quat rotation;
    data.ReadNormQuat(rotation.w, rotation.x, rotation.y, rotation.z);
    return WireSpace::SwapEulerAxes(rotation);
}

void WorldVehicleAdd(PacketData& data)
{
    const CreateVehicleParams params{.ID = data.ReadUInt16(),
                                     .Model = data.ReadInt32(),
                                     .Position = data.ReadVector3(),
                                     .Rotation = ReadRotation(data),
                                     .FirstColor = data.ReadByte(),
                                     .SecondColor = data.ReadByte(),
                                     .Health = data.ReadFloat(),
                                     .Interior = data.ReadByte(),
                                     .DoorDamageStatus = data.ReadUInt32(),
                                     .PanelDamageStatus = data.ReadUInt32(),
                                     .LightDamageStatus = data.ReadByte(),
                                     .TireDamageStatus = data.ReadByte(),
                                     .AddSiren = data.ReadByte()};
    Pools::Vehicles().Remove(params.ID);
    if (!Definitions::DefinitionDatabase::Get(params.Model))
        Log::Warning("Vehicle model not found: {}", params.Model);
    else if (Math::IsFinite(params.Position))
        Pools::Vehicles().Create(params);
}

void WorldVehicleRemove(PacketData& data)
{
    Pools::Vehicles().Remove(data.ReadUInt16());
}

void SetVehiclePos(PacketData& data)
{
    if (BaseVehicle* vehicle = Pools::Vehicles().Get(data.ReadUInt16()))
        vehicle->Start(vehicle->SetPosition(data.ReadVector3(), false));
}

void SetVehicleZAngle(PacketData& data)
{
    if (const BaseVehicle* vehicle = Pools::Vehicles().Get(data.ReadUInt16()))
        vehicle->Body().SetRotation(Math::FromEuler(0.0f, WireSpace::ToYaw(data.ReadFloat()), 0.0f));
}

void SetVehicleParamsEx(PacketData& data)
{
    const std::uint16_t id = data.ReadUInt16();
    BaseVehicle* vehicle = Pools::Vehicles().Get(id);
    Vehicles::CustomFeatures::SpawnInfo immediate;
    Vehicles::CustomFeatures::SpawnInfo& params = vehicle ? immediate : VehicleManager::GetSpawnInfo(id);

    params.Engine = ReadFlag(data);
    params.Lights = ReadFlag(data);
    data.ReadByte();
    params.Doors = ReadFlag(data);
    params.Bonnet = ReadFlag(data);
    params.Boot = ReadFlag(data);
    if (vehicle)
        VehicleManager::ApplyParams(*vehicle, params, HingeSpeed);
}

void SetVehicleParamsForPlayer(PacketData& data)
{
    BaseVehicle* vehicle = Pools::Vehicles().Get(data.ReadUInt16());
    data.IgnoreBits(8);
    if (vehicle)
        vehicle->SetDoorsLocked(ReadFlag(data));
}

void ScmEvent(PacketData& data)
{
    data.ReadUInt16();
    const auto event = static_cast<ScmEvents>(data.ReadUInt32());
    const int id = data.ReadInt32();
    const int first = data.ReadInt32();
    const int second = data.ReadInt32();
    Pools::Vehicles().WhenBuilt(id, true, [=](const BaseVehicle& vehicle) {
        if (event == ScmEvents::VehicleComponent)
            vehicle.Mods().AddComponent(first);
        else if (event == ScmEvents::VehicleColor)
            vehicle.Paint().Setup(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second));
    });
}

void RemoveVehicleComponent(PacketData& data)
{
    const int id = data.ReadUInt16();
    const int component = data.ReadUInt16();
    Pools::Vehicles().WhenBuilt(id, false,
                                [=](const BaseVehicle& vehicle) { vehicle.Mods().RemoveComponent(component); });
}

void AttachTrailerToVehicle(PacketData& data)
{
    auto* trailer = Pools::Vehicles().Get<WheeledVehicle>(data.ReadUInt16());
    auto* tractor = Pools::Vehicles().Get<Automobile>(data.ReadUInt16());
    if (trailer && tractor)
        tractor->AttachTrailer(*trailer);
}

void DetachTrailerFromVehicle(PacketData& data)
{
    if (auto* tractor = Pools::Vehicles().Get<Automobile>(data.ReadUInt16()))
        tractor->DetachTrailer();
}

} // namespace

void RegisterVehicleHandlers()
{
    using RakNet::RakNetClient;
    RakNetClient::OnRPC(RPC_Type::WorldVehicleAdd) += WorldVehicleAdd;
    RakNetClient::OnRPC(RPC_Type::WorldVehicleRemove) += WorldVehicleRemove;
    RakNetClient::OnRPC(RPC_Type::SetVehiclePos) += SetVehiclePos;
    RakNetClient::OnRPC(RPC_Type::SetVehicleZAngle) += SetVehicleZAngle;
    RakNetClient::OnRPC(RPC_Type::SetVehicleParamsEx) += SetVehicleParamsEx;
    RakNetClient::OnRPC(RPC_Type::SetVehicleParamsForPlayer) += SetVehicleParamsForPlayer;
    RakNetClient::OnRPC(RPC_Type::ScmEvent) += ScmEvent;
    RakNetClient::OnRPC(RPC_Type::RemoveVehicleComponent) += RemoveVehicleComponent;
    RakNetClient::OnRPC(RPC_Type::AttachTrailerToVehicle) += AttachTrailerToVehicle;
    RakNetClient::OnRPC(RPC_Type::DetachTrailerFromVehicle) += DetachTrailerFromVehicle;
}

} // namespace Quarro::Network::RPCs
