#include "client/core/Config.h"
#include "client/core/page/NativeKeyboard.h"
#include "client/core/settings/Settings.h"
#include "client/interface/ui/UI.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiElement.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Rpc;
using testing::MatchesRegex;

class PageServicesScene : public SceneFixture {
protected:
    void SwitchDevelopmentModeOn()
    {
        Preferences(m_Launch.DataFolder / "Preferences.json").SetInt("Settings.UseDevelopmentMode", 1);
    }
};

TEST_F(PageServicesScene, APhotoIsSharedFromTheMenuAndCanBeFetched)
{
    GameClient& game = Join();
    const std::string photo = Png::Encode(Renderer::Get().CapturePicture());
    Files::Write(Config::WebViewPath() / "photo/0.png", photo);
    game.Evaluate("onTakePhoto('photo/0.png')");
    game.Tap(Key::Escape);
    game.Click("#share-photo");
    game.Locate("#open-photo");
    game.TakePicture("photo-shared");
    game.Click("#resume");

    const std::string link = Endpoint() + "/photos/1.png";
    game.WaitForChat(link);
    Task<HttpResponse> fetching = HttpClient::Get().Fetch(link);
    game.WaitFor([&] { return fetching.IsDone(); });
    EXPECT_TRUE(fetching.TakeResult().Body == photo);
}

TEST_F(PageServicesScene, TheSystemsKeyboardTypesAChatLine)
{
    GameClient& game = Join();
    Settings::Edit().UseNativeKeyboard = true;
    for (const std::string line : {"Привет", "again"}) {
        game.Tap(Key::F6);
        game.WaitFor(NativeKeyboard::TouchKeyboard);
        game.Type(line);
        game.Tap(Key::Enter);
        game.WaitForChat("Alice: " + line);
        EXPECT_EQ(NativeKeyboard::TouchKeyboard(), nullptr);
    }
}

TEST_F(PageServicesScene, RenderStatisticsShowRealCountsToDevelopersOnly)
{
    m_Launch.RenderStats = true;
    Launch();
    EXPECT_ANY_THROW(UI::Root().Descendant("Triangles"));
    Quit();

    SwitchDevelopmentModeOn();
    GameClient& game = Join();
    game.WaitFor([&] { return Renderer::Get().CapturePicture(), Renderer::Get().Statistics().Triangles > 10'000; });
    game.Tick();
    EXPECT_EQ(UI::Root().Descendant("Triangles").Text(),
              fmt::format("Triangles: {}", Renderer::Get().Statistics().Triangles));
    EXPECT_THAT(UI::Root().Descendant("RAM").Text(), MatchesRegex("RAM: [1-9][0-9]+ / [1-9][0-9]+"));
    game.TakePicture("render-statistics");

    Renderer::Get().DrawsEveryFrame = true;
    game.Say("/materials");
    EXPECT_THAT(m_Log.Messages(LogType::Log).back(), MatchesRegex("[1-9][0-9]*, [1-9][0-9]*"));
}

TEST_F(PageServicesScene, TheMapToolPhotographsTheTown)
{
    SwitchDevelopmentModeOn();
    m_Launch.RenderMap = {.Metres = 600, .Pixels = 800};
    m_Launch.AutoLogin = "Alice";
    Launch().WaitFor([&] { return m_Log.Count("The map is finished") == 1; });

    const auto commands = Server().Heard(Rpc::ServerCommand);
    ASSERT_EQ(commands.size(), 4U);
    EXPECT_THAT(commands[1].Read().LongText(), testing::StartsWith("/pos 0 300 "));

    const std::string png = Files::Read(Config::ResourcesPath() / "Map.png");
    Files::Write(PicturesFolder() / "map-tool.png", png);
    const Picture map(*Texture::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}));
    const Color southWest = map.MeanColor({0.0f, 0.9f, 0.1f, 0.1f});
    EXPECT_GT(southWest.B, southWest.R + 0.1f) << "that corner is sea";
    EXPECT_GT(map.CountColors({0.5f, 0.0f, 0.5f, 0.5f}), 50) << "that quarter is town";
}

} // namespace
} // namespace Quarro::Testing
