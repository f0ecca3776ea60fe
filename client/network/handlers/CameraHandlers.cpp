#include "client/interface/camera/MainCamera.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/raknet/RakNetClient.h"

namespace Quarro::Network::RPCs {
namespace {

void SetCameraPos(PacketData& data)
{
    MainCamera::Get().SetPosition(data.ReadVector3());
}

void SetCameraLookAt(PacketData& data)
{
    MainCamera::Get().SetLookPosition(data.ReadVector3());
}

void SetCameraBehindPlayer(PacketData& /*data*/)
{
    MainCamera::Get().BackToTarget();
}

void InterpolateCamera(PacketData& data)
{
    const bool isPosition = data.ReadBool();
    const Vec3 from = data.ReadVector3();
    const Vec3 to = data.ReadVector3();
    const int time = data.ReadInt32();
    const auto mode = static_cast<CameraInterpolateMode>(data.ReadByte());
    if (isPosition)
        MainCamera::Get().InterpolatePosition(from, to, time, mode);
    else
        MainCamera::Get().InterpolateLookPosition(from, to, time, mode);
}

} // namespace

void RegisterCameraHandlers()
{
    RakNetClient::OnRPC(RPC_Type::SetCameraPos) += SetCameraPos;
    RakNetClient::OnRPC(RPC_Type::SetCameraLookAt) += SetCameraLookAt;
    RakNetClient::OnRPC(RPC_Type::SetCameraBehindPlayer) += SetCameraBehindPlayer;
    RakNetClient::OnRPC(RPC_Type::InterpolateCamera) += InterpolateCamera;
}

} // namespace Quarro::Network::RPCs
