#pragma once

#include "client/core/Config.h"
#include "client/core/page/WebViewSystem.h"
#include "client/interface/pointer/PageGestures.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/html/FakeHtmlView.h"
#include "tests/support/TemporaryFolder.h"

#include <optional>

namespace Quarro::Testing {

/// A running `WebViewSystem` whose page the test plays. Make it a member of an `InputFixture`. It brings a `Config` on
/// a temporary folder unless there is one.
class FakePage {
public:
    FakePage()
    {
        if (!Config::Find())
            m_Config.emplace(LaunchOptions{.DataFolder = m_Folder.Path()});
        SceneObject::Create("Web View").AddComponent<WebViewSystem>();
        WebViewSystem::Initialize();
        // As the loader does.
        WebViewSystem::Get().Object().AddComponent<PageGestures>();
        m_View.FinishLoading();
    }

    FakeHtmlView* operator->() { return &m_View; }

private:
    TemporaryFolder m_Folder;
    std::optional<Config> m_Config;
    FakeHtmlView m_View;
};

} // namespace Quarro::Testing
