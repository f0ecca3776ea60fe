#pragma once

#include "client/core/page/InputFocusType.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace Quarro {

/// A page in the operating system's own web view. The game's interface does not use one: see `WebViewSystem`.
class IWebView {
public:
    using ResultCallback = std::function<void(const std::string&)>;

    virtual ~IWebView() = default;

    Event<IWebView&, int /*percent*/> LoadProgressChanged;
    Event<IWebView&, const std::string&> OnReceiveMessage;
    Event<IWebView&, InputFocusType> InputFocusChanged;
    Event<IWebView&, const std::string& /*address*/> OnPageFinished;
    Event<IWebView&, int /*errorCode*/> OnPageFailed;
    Event<IWebView&, const std::string&> OnConsoleMessage;

    virtual void LoadUrl(const std::string& url) = 0;
    /// The callback may be empty.
    virtual void ExecuteJavaScript(const std::string& code, ResultCallback callback) = 0;
};

} // namespace Quarro
