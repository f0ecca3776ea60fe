#pragma once

#include "client/interface/android/IWebView.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Quarro {

/// Turns the Android side's messages, which it sends on the main thread to this component's object by name, into the
/// events of a web view. Its messages are dropped once it is disabled.
class JavaScriptEventHandler final : public Component {
public:
    static constexpr const char* ObjectName = "JavaScriptEventHandler";

    explicit JavaScriptEventHandler(IWebView& webView) : m_WebView(webView) {}

    void Receive(std::string_view message, const std::string& text);

private:
    void RaiseNumber(const Event<IWebView&, int>& event, std::string_view message, const std::string& text);
    void RaiseFocus(const std::string& name);

    IWebView& m_WebView;
};

} // namespace Quarro
