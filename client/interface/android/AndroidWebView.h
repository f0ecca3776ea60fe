#pragma once

#include "client/interface/android/IWebView.h"
#include "engine/base/Handle.h"

namespace Quarro {

class JavaScriptEventHandler;
class ProxyBridge;

/// Android's own web view, driven through a class of the application's package. Nothing in the game creates one.
class AndroidWebView final : public IWebView {
public:
    /// The bridge must outlive it.
    explicit AndroidWebView(ProxyBridge& bridge);
    ~AndroidWebView() override;

    void LoadUrl(const std::string& url) override;
    void ExecuteJavaScript(const std::string& code, ResultCallback callback) override;

private:
    ProxyBridge& m_Bridge;
    Handle<JavaScriptEventHandler> m_Handler;
};

} // namespace Quarro
