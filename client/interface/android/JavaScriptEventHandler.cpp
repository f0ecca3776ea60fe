/*
 * Sorts messages by name and raises the matching event of the web view, after turning the text
 * into a number or a focus type where the event needs one. Unknown names are ignored.
 */
#include "client/interface/android/JavaScriptEventHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Quarro {

void JavaScriptEventHandler::Receive(std::string_view message, const std::string& text)
{
    if (!IsEnabled())
        return;

    if (message == "OnProgressChanged")
        RaiseNumber(m_WebView.LoadProgressChanged, message, text);
    else if (message == "OnReceiveMessage")
        m_WebView.OnReceiveMessage.Raise(m_WebView, text);
    else if (message == "InputFocusChanged")
        RaiseFocus(text);
    else if (message == "OnPageFinished")
        m_WebView.OnPageFinished.Raise(m_WebView, text);
    else if (message == "OnPageFailed")
        RaiseNumber(m_WebView.OnPageFailed, message, text);
    else if (message == "OnConsoleMessage")
        m_WebView.OnConsoleMessage.Raise(m_WebView, text);
}

void JavaScriptEventHandler::RaiseNumber(const Event<IWebView&, int>& event, std::string_view message,
                                         const std::string& text)
{
    // Text that is no number, such as "abc", is logged and raises nothing, so listeners do not get
    // a made-up value.
    if (const std::optional<int> number = Text::Parse<int>(text))
        event.Raise(m_WebView, *number);
    else
        Log::Error("The web view's message {} holds \"{}\" in place of a number", message, text);
}

void JavaScriptEventHandler::RaiseFocus(const std::string& name)
{
    // Other names raise no event, so listeners keep the focus they were last told.
    if (name == "None" || name == "Text")
        m_WebView.InputFocusChanged.Raise(m_WebView, name == "Text" ? InputFocusType::Text : InputFocusType::None);
}

} // namespace Quarro
