#include "client/core/PageRequests.h"

#include "client/audio/voice/VoiceChat.h"
#include "client/core/Game.h"
#include "client/core/page/NativeKeyboard.h"
#include "client/core/page/PhotoUpload.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/NetworkClient.h"
#include "client/network/Scripting.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/rig/Character.h"
#include "engine/platform/Links.h"

#include <nlohmann/json.hpp>

namespace Quarro {
namespace {

void OnSendClientEvent(const std::string& message)
{
    if (Game::Network().State() != Network::NetworkState::Connected)
        return;

    Json event = TryParseJson(message).value_or(Json());
    if (!event.is_object())
        return;
    const Json id = event["event"];
    const Json& arguments = event["args"];
    if (id.is_number_integer() && id == id.get<int>() && arguments.is_array() && !arguments.empty())
        Network::Scripting::SendEvent(id.get<int>(), arguments);
}

void SetCursorStatus(bool status)
{
    Game::ChangeCursorVisible(status, status ? CursorLock::Confined : CursorLock::Locked);
}

void UploadPhotos(int requestId, std::string url, std::string headersJson, std::string filesJson)
{
    WebViewSystem::Instance().Start(
        SendPhotos(requestId, std::move(url), std::move(headersJson), std::move(filesJson)));
}

void SendKeyEvent(const std::string& keyName)
{
    WebViewSystem::OnReceiveKeyEvent.Raise(keyName);
}

void NextWeapon()
{
    if (Pools::Find())
        Pools::Players().LocalPlayer().Items().NextWeapon();
}

void SetAimMode(bool status)
{
    if (const Character* character = Pools::Find() ? Pools::Players().LocalPlayer().Controller() : nullptr)
        character->GetAbility<Aiming>()->IsMobileAimMode = status;
}

} // namespace

void BindPageRequests()
{
    WebViewSystem::RegisterForEvent("QuitGame", Game::Quit);
    WebViewSystem::RegisterForEvent("SendClientEvent", OnSendClientEvent);
    WebViewSystem::RegisterForEvent("SetCursorStatus", SetCursorStatus);
    WebViewSystem::RegisterForEvent("SendChatInput", WebViewSystem::SendChatInput);
    WebViewSystem::RegisterForEvent("SetChatInputStatus", WebViewSystem::SetChatInputStatus);
    WebViewSystem::RegisterForEvent("OpenLink", Links::Open);
    WebViewSystem::RegisterForEvent("UploadPhotos", UploadPhotos);
    WebViewSystem::RegisterForEvent("SendKeyEvent", SendKeyEvent);
    WebViewSystem::RegisterForEvent("NextWeapon", NextWeapon);
    WebViewSystem::RegisterForEvent("SetAimMode", SetAimMode);
    WebViewSystem::RegisterForEvent("SetVoiceRecord", VoiceChat::SetVoiceRecord);
    WebViewSystem::RegisterForEvent("OpenKeyboard", NativeKeyboard::OpenKeyboard);
    WebViewSystem::RegisterForEvent("SetCustomMediaFeature", WebViewSystem::SetCustomMediaFeature);
}

} // namespace Quarro
