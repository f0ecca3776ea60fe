#pragma once

#include "engine/html/HtmlView.h"
#include "engine/html/LocalFiles.h"
#include "engine/html/webkit/GlibHandle.h"
#include "engine/html/webkit/PageInput.h"
#include "engine/html/webkit/PageSurface.h"

#include <wpe/webkit.h>

#include <deque>
#include <functional>

namespace Quarro {

/// The view on WPE WebKit.
class WebKitView final : public HtmlView {
public:
    explicit WebKitView(const HtmlViewOptions& options);
    ~WebKitView() override;

    void MapHost(std::string host, std::filesystem::path folder) override;
    void Load(const std::string& address) override;
    void Execute(std::string_view script) override;
    void SendInput(const DeviceEvent& event) override;
    void Update() override;
    const HtmlFrame& Frame() const override { return m_Surface->Frame(); }

private:
    void InstallBridge();
    void CreateView();

    void HandleMessage(WebKitJavascriptResult* message);
    void HandleInputReceipt(WebKitJavascriptResult* message);
    void AskWherePressed(const Vec2& position);
    void HandleLoadChanged(WebKitLoadEvent event);
    gboolean HandleLoadFailed(WebKitLoadEvent event, const char* address, GError* error);
    gboolean HandlePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void HandleTermination(WebKitWebProcessTerminationReason reason);

    bool MayShow(WebKitResponsePolicyDecision* decision) const;
    /// Of the top frame, without its fragment.
    std::string CurrentAddress() const;
    void ReportFailure(const std::string& address, const std::string& reason);

    LocalFiles m_Files;
    /// WebKit owns it: it may hold on to its back-end for longer than we hold on to the view.
    PageSurface* m_Surface;
    PageInput m_Input;
    GlibHandle<WebKitWebContext> m_Context;
    GlibHandle<WebKitUserContentManager> m_Content;
    GlibHandle<WebKitWebView> m_View;

    std::string m_Password;
    /// Where the last load that the game asked for has led.
    std::string m_Address;
    bool m_IsLoadRequested = false;
    bool m_IsLeavingUnasked = false;
    /// What WebKit reported, in order. It is raised once WebKit's own calls have returned.
    std::deque<std::function<void()>> m_Reports;
};

} // namespace Quarro
