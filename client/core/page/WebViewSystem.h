#pragma once

#include "client/core/page/ChatCommands.h"
#include "client/core/page/InputFocusType.h"
#include "engine/async/Wait.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/html/PageEvent.h"
#include "engine/html/Script.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Quarro {

class HtmlView;

enum class LoadingType : std::uint8_t {
    /// The loading page, which ships with the game.
    BuiltIn,
    /// The game's interface, which comes with the resources.
    Main,
};

/// The one gateway between the game and the page that is its whole user interface. Main thread only.
/// Until `Initialize` has run, whatever is meant for the page is dropped.
///
/// Every text that goes into a script goes through `Script::Literal` or `Script::Escape`, as `Call` does for you:
///
///     WebViewSystem::Call("interface('Hud').setHealth", 73.5f);
///     WebViewSystem::RegisterForEvent("SetWaypoint", [](float x, float y) { ... });
class WebViewSystem final : public Component, public Service<WebViewSystem> {
public:
    /// The page event "SendKeyEvent", with the key's name.
    static inline Event<const std::string&> OnReceiveKeyEvent;

    /// Takes the engine's view and begins to load the built-in page.
    static void Initialize();
    static void Load(LoadingType type);

    static WebViewSystem& Instance() { return Get(); }
    /// Null before `Initialize`.
    static HtmlView* Reference() { return Find() ? Get().m_View : nullptr; }
    /// The page that was last asked for has finished loading.
    static bool IsLoaded() { return Find() && Get().m_IsLoaded; }
    /// A text field of the page has the keyboard.
    static bool InputFocused() { return Find() && Get().m_InputFocused; }

    static Waiting WaitForInitialized();
    static Waiting WaitForLoading(LoadingType type);

    // From the game to the page

    static void ExecuteJavaScript(std::string_view code);

    /// Runs `function(arguments...)`: texts, numbers and booleans, with ", " between them.
    template <class... Arguments>
    static void Call(std::string_view function, const Arguments&... arguments)
    {
        ExecuteJavaScript(std::string(function) + "(" + Script::Arguments(arguments...) + ")");
    }

    template <class... Arguments>
    static void TriggerEvent(std::string_view name, const Arguments&... arguments)
    {
        Trigger(name, Script::Arguments(arguments...));
    }

    static void SetCustomMediaFeature(std::string_view name, std::string_view value);
    static void UpdateScreenInfo();

    // From the page to the game

    /// The handler's parameters (bool, int, float, text) say what the event must carry. The binding ends with the
    /// page that is loaded now.
    template <class Handler>
    static PageBinding RegisterForEvent(std::string name, Handler handler)
    {
        return Bind(std::move(name), TypedPageHandler(std::function(std::move(handler))));
    }

    static void UnregisterFromEvent(PageBinding binding);

    /// Runs `action` for every new page, before that page raises its first event. Only after `Initialize`.
    static Subscription ReadyForBindings(std::function<void()> action);

    // Chat

    /// Of the client's own lines.
    static constexpr std::string_view NoticeColor = "BEBEBE";

    /// `color` is six or eight hexadecimal digits; `message` may hold colour tags.
    static void AddChatMessage(std::string_view message, std::string_view color);
    static void SetChatVisible(bool visible);
    /// A command, with its slash, that is handled here and not sent to the server. It lasts for the run.
    static void RegisterChatCommandEvent(std::string_view command, ChatCommandEvent callback);
    static void RegisterChatCommandEvent(std::initializer_list<std::string_view> commands,
                                         const ChatCommandEvent& callback);
    /// Tells the server, through `OnChatInputStatus`, whether the player is typing.
    static void SetChatInputStatus(bool status);
    /// Takes a line as the player typed it: runs it when it is a command of the client's own, and otherwise hands it
    /// on to `OnChatMessage` or `OnChatCommand`.
    static void SendChatInput(const std::string& text);

    /// What of the chat is meant for the server. The network client listens and sends it.
    static inline Event<std::string_view> OnChatMessage;
    /// With its slash.
    static inline Event<std::string_view> OnChatCommand;
    static inline Event<bool> OnChatInputStatus;

private:
    static void Trigger(std::string_view name, std::string_view arguments);
    static PageBinding Bind(std::string name, PageEventHandler handler);

    void ListenToChatKeys();
    /// From the chat key's press until the page's field has the keys, whatever is typed is the chat's: the page
    /// keeps it for the field, and it must not also move the player.
    void HoldKeysForChat();
    Routine LetGoOfKeysUnlessChatOpens(int press);
    void LetGoOfKeysForChat();
    void UpdateGameplaySuspension();
    void ListenToView();
    void ListenToWindow();
    void OnPageLoaded();
    void OnPageLoadFailed(const std::string& error);
    void InputFocusChanged(InputFocusType type);

    HtmlView* m_View = nullptr;
    LoadingType m_LoadingType = LoadingType::BuiltIn;
    bool m_IsLoaded = false;
    bool m_InputFocused = false;

    ChatCommands m_ChatCommandEvents;
    bool m_ChatStatus = true;
    bool m_IsChatOpening = false;
    int m_ChatKeyPresses = 0;

    Subscriptions m_Subscriptions;
};

} // namespace Quarro
