/*
 * Runs the Android web view against a bridge that records calls as text. Outgoing calls end up in
 * that record, and the proxy sent along with a script is kept so that a test can answer it by
 * hand. Incoming messages take another path: they enter through the handler component on the
 * scene's first root object and come out as the view's events.
 */
#include "client/interface/android/AndroidWebView.h"

#include "client/interface/android/JavaScriptEventHandler.h"
#include "client/interface/android/ProxyBridge.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;

struct FakeBridge final : ProxyBridge {
    // Only the first argument is written down, so a script sent with a callback still shows as
    // executeJavaScript(1 + 1). A second argument has to be a proxy, because std::get throws on
    // any other type.
    void CallStatic(std::string_view className, std::string_view method, std::vector<Argument> arguments) override
    {
        EXPECT_EQ(className, "com.quarro.online.webview.Interface");
        Calls.push_back(fmt::format("{}({})", method, arguments.empty() ? "" : std::get<std::string>(arguments[0])));
        if (arguments.size() > 1)
            Proxy = std::get<std::shared_ptr<BridgeProxy>>(arguments[1]);
    }

    std::vector<std::string> Calls;
    std::shared_ptr<BridgeProxy> Proxy;
};

class AndroidWebViewTest : public RuntimeFixture {
protected:
    // A failed assertion in here leaves only this function; the calling test goes on.
    static void Send(std::string_view message, const std::string& text)
    {
        const SceneObject& receiver = *Scene::Get().Roots().front();
        ASSERT_EQ(receiver.Name(), "JavaScriptEventHandler");
        receiver.GetComponent<JavaScriptEventHandler>()->Receive(message, text);
    }

    // Declared before the view, which is constructed with it, so that the bridge also outlives the
    // view.
    FakeBridge m_Bridge;
    AndroidWebView m_View{m_Bridge};
    std::vector<std::string> m_Heard;
};

TEST_F(AndroidWebViewTest, DrivesTheAndroidSideAndHearsEachResultOnce)
{
    m_View.LoadUrl("http://page/");
    m_View.ExecuteJavaScript("quiet", nullptr);
    EXPECT_EQ(m_Bridge.Proxy, nullptr);
    m_View.ExecuteJavaScript("1 + 1", [&](const std::string& result) { m_Heard.push_back(result); });
    m_Bridge.Proxy->Call("invoke", "2");
    // A second answer through the same proxy must not reach the callback again.
    m_Bridge.Proxy->Call("invoke", "again");

    EXPECT_THAT(m_Bridge.Calls, ElementsAre("create()", "loadPage(http://page/)", "executeJavaScript(quiet)",
                                            "executeJavaScript(1 + 1)"));
    EXPECT_THAT(m_Heard, ElementsAre("2"));
}

TEST_F(AndroidWebViewTest, RaisesOnlyTheMessagesThatParse)
{
    const auto note = [this](const char* name) {
        return [this, name](IWebView&, const auto& value) { m_Heard.push_back(name + testing::PrintToString(value)); };
    };
    const Subscription listening[] = {
        m_View.LoadProgressChanged.Subscribe(note("progress ")),
        m_View.OnPageFailed.Subscribe(note("failed ")),
        m_View.OnPageFinished.Subscribe(note("finished ")),
        m_View.InputFocusChanged.Subscribe([this](IWebView&, InputFocusType type) {
            m_Heard.emplace_back(type == InputFocusType::Text ? "text" : "none");
        }),
    };
    Send("OnProgressChanged", "40");
    Send("OnProgressChanged", "40%");
    Send("InputFocusChanged", "Text");
    Send("InputFocusChanged", "Number");
    Send("OnConsoleMessage", "nobody listens");
    Send("OnPageFailed", "-2");
    Send("OnPageFinished", "page");

    EXPECT_THAT(m_Heard, ElementsAre("progress 40", "text", "failed -2", "finished \"page\""));
    // Three messages go unheard (40%, Number and the console line), but only one failure is logged
    // among them.
    EXPECT_EQ(m_Log.Failures().size(), 1U);
}

} // namespace
} // namespace Quarro::Testing
