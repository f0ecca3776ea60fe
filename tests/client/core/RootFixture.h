#pragma once

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Preferences.h"
#include "engine/http/HttpClient.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/SceneObject.h"
#include "tests/client/core/page/FakePage.h"
#include "tests/engine/http/FakeWebServer.h"
#include "tests/support/Patience.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {

/// The root's services, with the test playing the page and the web endpoint. The root itself is asleep, so none of the
/// game's systems run.
class RootFixture : public RuntimeFixture {
protected:
    /// Runs frames while the network and the workers take their time.
    void WaitFor(const Condition& condition, std::source_location where = std::source_location::current())
    {
        Await([&] { return condition() || (RunFrames(), condition()); }, "a condition", {}, where);
    }

    static SceneObject& CreateSleepingRoot()
    {
        SceneObject& root = SceneObject::Create("Game");
        root.SetActive(false);
        root.AddComponent<Game>();
        return root;
    }

    TemporaryFolder m_Folder;
    FakeWebServer m_Web;
    Config m_Config{{.Endpoint = m_Web.Address(), .DataFolder = m_Folder / "data"}};
    Preferences m_Store{m_Folder / "Preferences.json"};
    Window m_Window;
    Subscription m_Polling = FrameLoop::Get().OnInput.Subscribe([this] { m_Window.PollEvents(); });
    InputDevices m_Devices{m_Window};
    AssetStore m_Assets;
    HttpClient m_Http;
    SceneObject& m_Root = CreateSleepingRoot();
    FakePage m_Page;
};

} // namespace Quarro::Testing
