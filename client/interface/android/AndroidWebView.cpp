/*
 * Passes page loads and scripts to static methods of a Java class, while a scene object made
 * beside it receives the messages that come back.
 */
#include "client/interface/android/AndroidWebView.h"

#include "client/interface/android/AndroidStringCallback.h"
#include "client/interface/android/JavaScriptEventHandler.h"
#include "client/interface/android/ProxyBridge.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr std::string_view Interface = "com.quarro.online.webview.Interface";

} // namespace

AndroidWebView::AndroidWebView(ProxyBridge& bridge)
    : m_Bridge(bridge),
      m_Handler(&SceneObject::Create(JavaScriptEventHandler::ObjectName).AddComponent<JavaScriptEventHandler>(*this))
{
    // The initializers have already made the handler, so it is there before the page that this
    // creates can send anything.
    m_Bridge.CallStatic(Interface, "create", {});
}

AndroidWebView::~AndroidWebView()
{
    // The handler lasts to the end of the frame, and must not reach us meanwhile.
    if (m_Handler) {
        m_Handler->SetEnabled(false);
        m_Handler->Object().Destroy();
    }
}

void AndroidWebView::LoadUrl(const std::string& url)
{
    m_Bridge.CallStatic(Interface, "loadPage", {url});
}

void AndroidWebView::ExecuteJavaScript(const std::string& code, ResultCallback callback)
{
    // Stays null without a callback, so the Java side gets a null and has nothing to call back.
    std::shared_ptr<BridgeProxy> proxy;
    if (callback)
        proxy = std::make_shared<AndroidStringCallback>(std::move(callback));
    m_Bridge.CallStatic(Interface, "executeJavaScript", {code, proxy});
}

} // namespace Quarro
