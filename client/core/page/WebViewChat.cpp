// The chat's side of the gateway to the page.

#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"

namespace Quarro {
namespace {

/// The page has the chat's field a frame or two after the key's release, even at ten frames a second. A page that has
/// not by then opens no chat, as in a menu.
constexpr float ChatOpeningSeconds = 1.0f;

} // namespace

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
    m_Subscriptions.push_back(keys.F6().OnStarted.Subscribe([this](const InputAction&) { HoldKeysForChat(); }));
    m_Subscriptions.push_back(keys.F6().OnCanceled.Subscribe([this](const InputAction&) {
        Call("interface('Hud').$refs['chat'].open");
        Start(LetGoOfKeysUnlessChatOpens(m_ChatKeyPresses));
    }));
    m_Subscriptions.push_back(keys.Escape().OnPerformed.Subscribe([this](const InputAction&) {
        Call("interface('Hud').$refs['chat'].close");
        LetGoOfKeysForChat();
    }));
    m_Subscriptions.push_back(
        keys.F7().OnPerformed.Subscribe([this](const InputAction&) { SetChatVisible(!m_ChatStatus); }));
}

void WebViewSystem::HoldKeysForChat()
{
    ++m_ChatKeyPresses;
    m_IsChatOpening = true;
    UpdateGameplaySuspension();
}

Routine WebViewSystem::LetGoOfKeysUnlessChatOpens(int press)
{
    co_await Wait::RealSeconds(ChatOpeningSeconds);
    if (press == m_ChatKeyPresses)
        LetGoOfKeysForChat();
}

/// Escape calls off a chat that T was opening: the keys are the game's again at once.
void WebViewSystem::LetGoOfKeysForChat()
{
    if (!m_IsChatOpening)
        return;
    m_IsChatOpening = false;
    UpdateGameplaySuspension();
}

void WebViewSystem::UpdateGameplaySuspension()
{
    MainControls::Get().SetGameplaySuspended(m_InputFocused || m_IsChatOpening);
}

} // namespace Quarro
