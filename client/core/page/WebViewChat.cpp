// The chat's side of the gateway to the page.

#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"

namespace Quarro {

void WebViewSystem::AddChatMessage(std::string_view message, std::string_view color)
{
    Call("interface('Hud').$refs['chat'].add", message, color);
}

void WebViewSystem::SetChatVisible(bool visible)
{
    if (Find())
        Get().m_ChatStatus = visible;
    ExecuteJavaScript("interface('Hud').chatStatus = " + Script::Literal(visible));
}

void WebViewSystem::RegisterChatCommandEvent(std::string_view command, ChatCommandEvent callback)
{
    if (Find())
        Get().m_ChatCommandEvents.Add(std::string(command), std::move(callback));
}

void WebViewSystem::RegisterChatCommandEvent(std::initializer_list<std::string_view> commands,
                                             const ChatCommandEvent& callback)
{
    for (const std::string_view command : commands)
        RegisterChatCommandEvent(command, callback);
}

void WebViewSystem::SendChatInput(const std::string& text)
{
    if (text.empty())
        return;
    if (!text.starts_with('/'))
        OnChatMessage.Raise(text);
    else if (!Get().m_ChatCommandEvents.Run(text))
        OnChatCommand.Raise(text);
}

void WebViewSystem::SetChatInputStatus(bool status)
{
    OnChatInputStatus.Raise(status);
}

void WebViewSystem::ListenToChatKeys()
{
    UIActions& keys = MainControls::Get().UI();
    m_Subscriptions.push_back(
        keys.F6().OnCanceled.Subscribe([](const InputAction&) { Call("interface('Hud').$refs['chat'].open"); }));
    m_Subscriptions.push_back(
        keys.Escape().OnPerformed.Subscribe([](const InputAction&) { Call("interface('Hud').$refs['chat'].close"); }));
    m_Subscriptions.push_back(
        keys.F7().OnPerformed.Subscribe([this](const InputAction&) { SetChatVisible(!m_ChatStatus); }));
}

} // namespace Quarro
