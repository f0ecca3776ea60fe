#include "engine/html/webkit/WebKitView.h"

#include "engine/base/Log.h"
#include "engine/html/webkit/BridgeScript.h"
#include "engine/html/webkit/WebContext.h"

#include <fmt/format.h>

#include <utility>

namespace Quarro {
namespace {

/// A page that floods the game with events must not stop its frames.
constexpr int MaxDispatchesPerUpdate = 256;
/// The most that a frame waits for the page to take the keys, clicks and touches on their way to it, in microseconds.
constexpr std::int64_t LongestWaitForPage = 4 * G_TIME_SPAN_MILLISECOND;

std::string WithoutFragment(const char* address)
{
    const std::string_view text = address ? address : "";
    return std::string(text.substr(0, text.find('#')));
}

void DispatchPending(PageInput* input = nullptr)
{
    for (int count = 0; count < MaxDispatchesPerUpdate; ++count) {
        if (!g_main_context_iteration(nullptr, FALSE))
            break;
        // The page may have taken what held the next event back.
        if (input)
            input->Flush();
    }
}

/// The browser hands the page its next key only once it has heard that the page took the last, and it hears that only
/// while it is let run. At ten frames a second that would make a slow typist of anyone, so while events are held back
/// a frame waits a moment for the page. An event that has nothing behind it reaches the page without the frame's help.
void WaitForPage(PageInput& input)
{
    const std::int64_t end = g_get_monotonic_time() + LongestWaitForPage;
    for (std::int64_t now = g_get_monotonic_time(); input.IsHoldingBack() && now < end; now = g_get_monotonic_time()) {
        const auto milliseconds =
            static_cast<guint>((end - now + G_TIME_SPAN_MILLISECOND - 1) / G_TIME_SPAN_MILLISECOND);
        const GlibHandle<GSource, g_source_unref> alarm(g_timeout_source_new(milliseconds));
        g_source_set_callback(alarm.get(), [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(alarm.get(), nullptr);
        g_main_context_iteration(nullptr, TRUE);
        g_source_destroy(alarm.get());
        input.Flush();
    }
}

} // namespace

std::unique_ptr<HtmlView> HtmlView::Create(const HtmlViewOptions& options)
{
    return std::make_unique<WebKitView>(options);
}

WebKitView::WebKitView(const HtmlViewOptions& options)
    : m_Surface(new PageSurface(options.Width, options.Height, options.FrameSeconds)),
      m_Input(m_Surface->Backend(), [this](const Vec2& position) { AskWherePressed(position); }),
      m_Context(CreateWebContext(options.StorageFolder, m_Files)),
      m_Content(webkit_user_content_manager_new()),
      m_Password(GlibText(g_uuid_string_random()).get())
{
    InstallBridge();
    CreateView();
}

WebKitView::~WebKitView()
{
    g_signal_handlers_disconnect_by_data(m_Content.get(), this);
    g_signal_handlers_disconnect_by_data(m_View.get(), this);

    // Scripts still on their way hold on to the view; ending the process fails them, so that it can go.
    webkit_web_view_terminate_web_process(m_View.get());
    DispatchPending();
    m_View.reset();
    DispatchPending();
}

void WebKitView::MapHost(std::string host, std::filesystem::path folder)
{
    m_Files.MapHost(std::move(host), std::move(folder));
}

void WebKitView::Load(const std::string& address)
{
    // WebKit would show a blank page and call that a success.
    if (!g_uri_peek_scheme(address.c_str())) {
        ReportFailure(address, "The address is malformed");
        return;
    }
    webkit_web_view_load_uri(m_View.get(), address.c_str());
    m_IsLoadRequested = true;
}

void WebKitView::Execute(std::string_view script)
{
    // The bridge script reports a failure. The script's value would be copied back to us, so it is given none.
    const std::string statements = std::string(script) + "\n;undefined";
    const GlibText text(g_utf8_make_valid(statements.c_str(), std::ssize(statements)));
    webkit_web_view_run_javascript(m_View.get(), text.get(), nullptr, nullptr, nullptr);
}

void WebKitView::SendInput(const DeviceEvent& event)
{
    m_Input.Send(event);
}

void WebKitView::Update()
{
    DispatchPending(&m_Input);
    m_Input.Flush();
    WaitForPage(m_Input);
    m_Surface->AllowNextFrame();
    for (const std::function<void()>& report : std::exchange(m_Reports, {}))
        report();
}

void WebKitView::InstallBridge()
{
    Connect<&WebKitView::HandleMessage>(m_Content.get(), "script-message-received::quarro", this);
    webkit_user_content_manager_register_script_message_handler(m_Content.get(), "quarro");
    const std::string receipts = fmt::format("script-message-received::{}", InputReceiptHandler);
    Connect<&WebKitView::HandleInputReceipt>(m_Content.get(), receipts.c_str(), this);
    webkit_user_content_manager_register_script_message_handler(m_Content.get(), InputReceiptHandler);
    const GlibHandle<WebKitUserScript, webkit_user_script_unref> receiptScript(
        webkit_user_script_new(InputReceiptScript().c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(m_Content.get(), receiptScript.get());

    const GlibHandle<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(BridgeScript(m_Password).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(m_Content.get(), script.get());
}

void WebKitView::CreateView()
{
    WebKitWebViewBackend* const backend = webkit_web_view_backend_new(
        m_Surface->Backend(), [](void* surface) { delete static_cast<PageSurface*>(surface); }, m_Surface);
    const GlibHandle<WebKitSettings> settings(
        webkit_settings_new_with_settings("default-charset", "utf-8", "enable-page-cache", FALSE, nullptr));
    m_View.reset(
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context", m_Context.get(),
                                     "user-content-manager", m_Content.get(), "settings", settings.get(), nullptr)));
    WebKitColor transparent{};
    webkit_web_view_set_background_color(m_View.get(), &transparent);

    Connect<&WebKitView::HandleLoadChanged>(m_View.get(), "load-changed", this);
    Connect<&WebKitView::HandleLoadFailed>(m_View.get(), "load-failed", this);
    Connect<&WebKitView::HandlePolicy>(m_View.get(), "decide-policy", this);
    Connect<&WebKitView::HandleTermination>(m_View.get(), "web-process-terminated", this);
}

void WebKitView::HandleMessage(WebKitJavascriptResult* message)
{
    const GlibText text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
    const std::string_view posted = text ? text.get() : "";
    if (!posted.starts_with(m_Password))
        return;

    const std::string_view content = posted.substr(m_Password.size());
    if (content.starts_with(R"(["ready")"))
        m_Input.ForgetUnconfirmed();
    m_Reports.emplace_back([this, content = std::string(content)] { Receive(content); });
}

void WebKitView::HandleInputReceipt(WebKitJavascriptResult* message)
{
    const GlibText text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
    m_Input.Confirm(text ? text.get() : "");
}

void WebKitView::AskWherePressed(const Vec2& position)
{
    Execute(
        fmt::format("window.quarro?.pressAt?.({}, {})", static_cast<int>(position.x), static_cast<int>(position.y)));
}

std::string WebKitView::CurrentAddress() const
{
    return WithoutFragment(webkit_web_view_get_uri(m_View.get()));
}

void WebKitView::ReportFailure(const std::string& address, const std::string& reason)
{
    m_Reports.emplace_back([this, address, reason] { OnLoadFailed.Raise(address, reason); });
}

// WebKit does not say which frame a navigation is for until the top frame's load starts. So that is where one that
// the game did not ask for is noticed, and its response is where it is turned away.
void WebKitView::HandleLoadChanged(WebKitLoadEvent event)
{
    if (event == WEBKIT_LOAD_STARTED) {
        m_IsLeavingUnasked = !std::exchange(m_IsLoadRequested, false);
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        if (!std::exchange(m_IsLeavingUnasked, false))
            m_Address = CurrentAddress();
        else if (CurrentAddress() != m_Address)
            Load(m_Address); // A blank page has no response to turn away.
    } else if (event == WEBKIT_LOAD_FINISHED) {
        m_IsLeavingUnasked = false;
    }
}

gboolean WebKitView::HandleLoadFailed(WebKitLoadEvent /*event*/, const char* address, GError* error)
{
    const bool wasReplaced = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
    if (m_IsLeavingUnasked)
        Log::Warning("The page may not leave for {}", address);
    else if (!wasReplaced)
        ReportFailure(address, error->message);
    return TRUE; // No error page of the browser's.
}

bool WebKitView::MayShow(WebKitResponsePolicyDecision* decision) const
{
    WebKitURIResponse* const response = webkit_response_policy_decision_get_response(decision);
    const bool isReload = WithoutFragment(webkit_uri_response_get_uri(response)) == m_Address;
    return (!m_IsLeavingUnasked || isReload) &&
           webkit_uri_response_get_status_code(response) < SOUP_STATUS_BAD_REQUEST &&
           webkit_response_policy_decision_is_mime_type_supported(decision);
}

gboolean WebKitView::HandlePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type)
{
    const bool isAllowed = type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
                               ? MayShow(WEBKIT_RESPONSE_POLICY_DECISION(decision))
                               : type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    if (isAllowed)
        webkit_policy_decision_use(decision);
    else
        webkit_policy_decision_ignore(decision);
    return TRUE;
}

void WebKitView::HandleTermination(WebKitWebProcessTerminationReason reason)
{
    const char* const cause = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory" : "crashed";
    m_Reports.emplace_back([this, cause] { OnCrashed.Raise(cause); });
}

} // namespace Quarro
