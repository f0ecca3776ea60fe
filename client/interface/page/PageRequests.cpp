/*
 * Binds the page's general requests, such as quitting, the cursor and chat input, to the functions
 * that carry them out.
 */
#include "client/interface/page/PageRequests.h"

#include "client/core/Game.h"
#include "client/interface/page/WebViewSystem.h"

namespace Quarro {
namespace {

void SetCursorStatus(bool status)
{
    // A visible cursor is confined and a hidden one locked, so both change in one call and cannot
    // get out of step.
    Game::ChangeCursorVisible(status, status ? CursorLock::Confined : CursorLock::Locked);
}

void SendKeyEvent(const std::string& keyName)
{
    // Passes the key's name on to whoever listens to OnReceiveKeyEvent.
    WebViewSystem::OnReceiveKeyEvent.Raise(keyName);
}

} // namespace

void BindPageRequests()
{
    WebViewSystem::RegisterForEvent("QuitGame", Game::Quit);
    WebViewSystem::RegisterForEvent("SetCursorStatus", SetCursorStatus);
    WebViewSystem::RegisterForEvent("SendChatInput", WebViewSystem::SendChatInput);
    WebViewSystem::RegisterForEvent("SendKeyEvent", SendKeyEvent);
    WebViewSystem::RegisterForEvent("SetCustomMediaFeature", WebViewSystem::SetCustomMediaFeature);
}

} // namespace Quarro
