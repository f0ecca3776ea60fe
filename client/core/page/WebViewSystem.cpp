/*
 * Loads the built-in page first and the main interface when asked, and carries scripts, events and
 * input between the game and whichever page is up. `Initialize` takes the view, subscribes to it
 * and to the window, and only then loads. The view's signals return through `OnPageLoaded`,
 * `OnPageLoadFailed` and `InputFocusChanged`, which set the flags that the static queries and
 * waits read. The static senders look the view up through `Reference` and do nothing while it is
 * null.
 */
#include "client/core/page/WebViewSystem.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/PageRequests.h"
#include "client/core/helpers/F.h"
#include "client/core/helpers/Utils.h"
#include "client/core/input/MainControls.h"
#include "client/core/input/OnScreenControls.h"
#include "client/core/loading/Loader.h"
#include "client/core/loading/LoadingPage.h"
#include "client/core/page/NativeKeyboard.h"
#include "client/core/page/SoundModule.h"
#include "client/core/settings/Settings.h"
#include "engine/base/Log.h"
#include "engine/html/HtmlView.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro {
namespace {

constexpr const char* EngineName = "Quarro";
constexpr const char* BuiltInHost = "built-in";
constexpr const char* AssetsHost = "assets";
constexpr const char* FirstPage = "index.html";

std::string_view NameOf(LoadingType type)
{
    return type == LoadingType::BuiltIn ? "BuiltIn" : "Main";
}

// The remote address counts only while development mode and the remote setting are both on; with
// either off, the main page comes from the assets host.
std::string AddressOf(LoadingType type)
{
    if (type == LoadingType::BuiltIn)
        return HtmlView::LocalAddress(BuiltInHost, FirstPage);

    const SettingValues& settings = Settings::Current();
    const bool isRemote = settings.UseDevelopmentMode && settings.UseRemoteWebView;
    return isRemote ? settings.RemoteWebViewAddress : HtmlView::LocalAddress(AssetsHost, FirstPage);
}

void UpdateKeyboardLayout()
{
    WebViewSystem::ExecuteJavaScript("window.App.keyboardLayoutName = " +
                                     Script::Literal(Window::Get().KeyboardLayoutName()));
}

// With the native keyboard turned off, the page shows its own. With it on, the page posts
// `openKeyboard` with the focused field's text, unless a touch keyboard already exists, in which
// case nothing is sent.
void OfferKeyboard()
{
    if (!Settings::Current().UseNativeKeyboard) {
        WebViewSystem::ExecuteJavaScript(
            "window.currentKeyboardInput = document.activeElement;window.showKeyboard('game');");
    } else if (!NativeKeyboard::TouchKeyboard()) {
        WebViewSystem::ExecuteJavaScript(
            "window.currentKeyboardInput = document.activeElement;window.showKeyboard('native');"
            "window.quarro.postMessage({type: 'openKeyboard', text: document.activeElement.value});");
    }
}

} // namespace

void WebViewSystem::Initialize()
{
    WebViewSystem& self = Get();
    self.ListenToChatKeys();

    // Must be set before the listeners: `ListenToView` dereferences it, and `ReadyForBindings`
    // would hand back an empty subscription while it is null.
    self.m_View = &HtmlView::Get();
    self.m_View->MapHost(BuiltInHost, Config::BuiltInWebViewPath());
    self.m_View->MapHost(AssetsHost, Config::WebViewPath());
    self.ListenToView();
    self.ListenToWindow();
    self.Object().AddComponent<SoundModule>();
    F::GetOrAddComponent<NativeKeyboard>(self.Object());
    SceneObject::Create("Controls", &self.Object()).AddComponent<OnScreenControls>();

    // Comes last, so that the first page's signals find their listeners.
    Load(LoadingType::BuiltIn);
}

void WebViewSystem::Load(LoadingType type)
{
    WebViewSystem& self = Get();
    // Cleared before the view is asked, so that a wait for the new page cannot end on the one
    // being replaced.
    self.m_IsLoaded = false;
    self.m_LoadingType = type;
    HtmlView::Get().Load(AddressOf(type));
}

Waiting WebViewSystem::WaitForInitialized()
{
    return Wait::Until([] { return Reference() != nullptr; });
}

// Both the flag and the type must match. A wait for `Main` that starts while the built-in page is
// up goes on until `Load(LoadingType::Main)` was called and that page has finished; a failed load
// does not end it.
Waiting WebViewSystem::WaitForLoading(LoadingType type)
{
    return Wait::Until([type] { return IsLoaded() && Get().m_LoadingType == type; });
}

void WebViewSystem::ExecuteJavaScript(std::string_view code)
{
    if (HtmlView* const view = Reference())
        view->Execute(code);
}

void WebViewSystem::Trigger(std::string_view name, std::string_view arguments)
{
    if (HtmlView* const view = Reference())
        view->Trigger(name, arguments);
}

void WebViewSystem::SetCustomMediaFeature(std::string_view name, std::string_view value)
{
    if (HtmlView* const view = Reference())
        view->SetMediaFeature(name, value);
}

void WebViewSystem::UpdateScreenInfo()
{
    // Nothing covers a part of a desktop's window, so all of it is safe.
    const Window& window = Window::Get();
    // Doubled braces come out as single ones. A window of 1280 by 720 gives width and right 1280,
    // height and bottom 720.
    TriggerEvent("UpdateScreenInfo",
                 fmt::format(R"({{"width": {0}, "height": {1}, "dpiScale": {2}, )"
                             R"("safeArea": {{ "left": 0, "right": {0}, "bottom": {1}, "top": 0 }}}})",
                             window.Width(), window.Height(), Script::Literal(window.Dpi())));
}

PageBinding WebViewSystem::Bind(std::string name, PageEventHandler handler)
{
    HtmlView* const view = Reference();
    return view ? view->Bind(std::move(name), std::move(handler)) : PageBinding::None;
}

void WebViewSystem::UnregisterFromEvent(PageBinding binding)
{
    if (HtmlView* const view = Reference())
        view->Unbind(binding);
}

Subscription WebViewSystem::ReadyForBindings(std::function<void()> action)
{
    HtmlView* const view = Reference();
    return view ? view->OnReadyForBindings.Subscribe(std::move(action)) : Subscription();
}

void WebViewSystem::ListenToView()
{
    m_Subscriptions.push_back(m_View->OnLoaded.Subscribe([this] { OnPageLoaded(); }));
    m_Subscriptions.push_back(m_View->OnLoadFailed.Subscribe(
        [this](const std::string& /*address*/, const std::string& error) { OnPageLoadFailed(error); }));
    m_Subscriptions.push_back(m_View->OnTextInputFocusChanged.Subscribe(
        [this](bool isText) { InputFocusChanged(isText ? InputFocusType::Text : InputFocusType::None); }));

    // Bindings end with their page, so these run anew for each page instead of once here.
    m_Subscriptions.push_back(ReadyForBindings(BindPageRequests));
    m_Subscriptions.push_back(ReadyForBindings(Settings::RegisterBindings));
}

void WebViewSystem::ListenToWindow()
{
    m_Subscriptions.push_back(Game::OnScreenResize.Subscribe(UpdateScreenInfo));
    m_Subscriptions.push_back(Window::Get().OnEvent.Subscribe([this](const DeviceEvent& event) {
        // The browser takes one key a frame, so on a slow machine a held W would queue up far ahead of later keys.
        const auto* key = std::get_if<KeyEvent>(&event);
        // Anything but a repeated key passes. Repeats pass only while a text field has the focus,
        // so that holding a key there still types or deletes several characters.
        if (!key || !key->Repeat || m_InputFocused)
            m_View->SendInput(event);
        if (std::holds_alternative<KeyboardLayoutEvent>(event))
            UpdateKeyboardLayout();
    }));
}

void WebViewSystem::OnPageLoaded()
{
    Log::Info("OnPageLoaded: {}", NameOf(m_LoadingType));
    m_IsLoaded = true;
    // The built-in page needs only the flag; what follows is for the game's interface.
    if (m_LoadingType != LoadingType::Main)
        return;

    // A newly loaded page knows none of this, so it is sent on each load of the interface, ahead
    // of `OnEngineInitialized`.
    UpdateScreenInfo();
    UpdateKeyboardLayout();
    SetCustomMediaFeature("platform", "mobile");
    TriggerEvent("OnEngineInitialized", EngineName, Utils::GetPlatformName());
    Loader::OnModuleLoaded("WebView");
}

void WebViewSystem::OnPageLoadFailed(const std::string& error)
{
    Log::Info("OnPageLoadFailed: {}", NameOf(m_LoadingType));
    // Turning the setting off makes `AddressOf` give the local page for the retry. Should that
    // fail too, the setting is already off and the error below is shown, so the retry does not
    // repeat itself.
    if (m_LoadingType == LoadingType::Main && Settings::Current().UseRemoteWebView) {
        Settings::Edit().UseRemoteWebView = false;
        m_View->Load(AddressOf(LoadingType::Main));
        return;
    }

    Log::Error("Failed to load the interface: {}", error);
    // The loading page is still up, and would otherwise go on saying that the game is loading.
    if (m_LoadingType == LoadingType::Main)
        LoadingPage::ShowError(error);
}

void WebViewSystem::InputFocusChanged(InputFocusType type)
{
    // Both flags change before the calls below. A focus report of either kind also ends the wait
    // for the chat's field.
    m_InputFocused = type == InputFocusType::Text;
    m_IsChatOpening = false;
    UpdateGameplaySuspension();
    if (m_InputFocused)
        OfferKeyboard();
    else if (TouchScreenKeyboard* const keyboard = NativeKeyboard::TouchKeyboard())
        keyboard->Cancel();
    Call("window.setInputFocus", m_InputFocused);
}

} // namespace Quarro
