#include "client/core/page/WebViewSystem.h"
#include "client/network/PacketData.h"
#include "client/network/handlers/Handlers.h"
#include "client/network/protocol/ScriptingEvent.h"
#include "client/network/raknet/RakNetClient.h"

namespace Quarro::Network::RPCs {
namespace {

void ShowInterface(PacketData& data, std::uint8_t argumentCount)
{
    const std::string name = data.ReadString();
    const std::string argument = argumentCount >= 2 ? data.ReadString() : std::string();
    WebViewSystem::Call("openInterface", name, argument);
}

void OnScriptingEvent(PacketData& data)
{
    const ScriptingEvent event{data.ReadInt32()};
    const std::uint8_t argumentCount = data.ReadByte();
    if (event == ScriptingEvent::ExecuteJavaScript)
        WebViewSystem::ExecuteJavaScript(data.ReadString());
    else if (event == ScriptingEvent::ShowInterface)
        ShowInterface(data, argumentCount);
    else if (event == ScriptingEvent::HideInterface)
        WebViewSystem::Call("closeInterface", data.ReadString());
}

} // namespace

void RegisterScriptHandlers()
{
    RakNetClient::OnCustomRPC(RPC_CustomType::ScriptingEvent) += OnScriptingEvent;
}

} // namespace Quarro::Network::RPCs
