/*
 * Turns what the loader has to tell the player into script calls on the page.
 */
#include "client/core/loading/LoadingPage.h"

#include "client/core/page/WebViewSystem.h"

#include <fmt/format.h>

namespace Quarro::LoadingPage {

void ShowError(std::string_view message)
{
    // The message is made plain text first, as it is placed among markup, and then escaped to fit
    // the quoted script string.
    WebViewSystem::ExecuteJavaScript(
        fmt::format("interface('Loading').state = 'custom'; interface('Loading').stateText = 'Произошла ошибка<br>{}';",
                    Script::Escape(Script::AsPlainText(message))));
}

Routine ShowErrorWhenLoaded(std::string message)
{
    co_await WebViewSystem::WaitForLoading(LoadingType::BuiltIn);
    ShowError(message);
}

void ShowOutdated(std::string_view requiredVersion)
{
    WebViewSystem::Call("App.showAlert", requiredVersion);
}

} // namespace Quarro::LoadingPage
