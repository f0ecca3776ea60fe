/*
 * Hands a script's result to a C++ callback when the Java side calls "invoke"; other method names
 * are ignored.
 */
#pragma once

#include "client/interface/android/IWebView.h"
#include "client/interface/android/ProxyBridge.h"

#include <utility>

namespace Quarro {

/// Takes a script's result from the Android side, once.
class AndroidStringCallback final : public BridgeProxy {
public:
    explicit AndroidStringCallback(IWebView::ResultCallback action) : m_Action(std::move(action)) {}

    std::string_view InterfaceName() const override { return "com.quarro.online.webview.StringCallback"; }

    void Call(std::string_view method, const std::string& argument) override
    {
        // The member is emptied before the call, so a second "invoke", even from inside the
        // callback, does nothing.
        if (method == "invoke" && m_Action)
            std::exchange(m_Action, nullptr)(argument);
    }

private:
    IWebView::ResultCallback m_Action;
};

} // namespace Quarro
