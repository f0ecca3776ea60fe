/*
 * Takes the client through its pages, from the loading page to the menu, settings, chat and the
 * end of a session. The desktop tests run in a real window on a virtual display and send it mouse
 * and key input from outside, while the others drive the page through the client object. Results
 * are read from the page's text, the settings in memory and on disk, and the messages that the
 * server heard. Several tests launch a second time to see what has been kept.
 */
#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/settings/Settings.h"
#include "engine/base/Files.h"
#include "engine/sound/SoundSystem.h"
#include "tests/client/core/update/ResourceHost.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/support/VirtualDisplay.h"

#include <fmt/format.h>

namespace Quarro::Testing {
namespace {

using Sandbox::Server::CustomRpc;
using Sandbox::Server::Rpc;
using testing::HasSubstr;

using MenuScene = SceneFixture;

class DesktopScene : public SceneFixture {
protected:
    DesktopScene()
    {
        // Changed before the first Launch, which reads these options.
        m_Launch.Headless = false;
        m_Launch.Sound = SoundOutput::None;
    }

    void Click(std::string_view selector)
    {
        // The display is as large as the window, so a place on the page serves as a place on the
        // display, rounded to whole pixels: 320.4 becomes 320.
        const Vec2 centre = Client().Locate(selector);
        VirtualDisplay::Do(
            {"mousemove", fmt::format("{:.0f}", centre.x), fmt::format("{:.0f}", centre.y), "click", "1"});
    }

    // The base class is built first, so the window's size is known here, and the display is up
    // before any test launches a client.
    VirtualDisplay m_Display{m_Launch.WindowWidth, m_Launch.WindowHeight};
};

TEST_F(DesktopScene, ANewcomerDownloadsChangesASettingAndFindsItAllThereNextTime)
{
    Launch().Locate("#confirm");
    EXPECT_GT(Client().TakePicture("loading-page").CountColors(), 20);
    Click("#confirm");

    Client().WaitForMenu();
    Click("#welcome-settings");
    Click("#setting-graphicsQuality button");
    Client().WaitForText("#capacity", "Load score 8");
    Client().TakePicture("settings");
    Click("#settings-done");
    Click("#nickname");
    VirtualDisplay::Do({"type", "Alice_7"});
    Client().WaitForText("#nickname", "Alice_7");
    Client().TakePicture("menu");
    VirtualDisplay::Do({"key", "Return"});
    Client().WaitForChat("Welcome, Alice_7");
    EXPECT_EQ(Window::Get().GetCursorLock(), CursorLock::Locked);

    // A file that belongs to no download. It must outlast the second launch, which shows that the
    // folder wasn't cleaned again.
    const std::filesystem::path witness = Config::ResourcesPath() / "an update would sweep this";
    Files::Write(witness, "");
    // No click on the confirm button this time: the second launch has to reach the menu by itself.
    Launch().WaitForMenu();
    EXPECT_TRUE(std::filesystem::exists(witness));
    EXPECT_EQ(Settings::Current().DrawDistance, 100.0f);
    Client().WaitForText("#nickname", "Alice_7");
}

TEST_F(DesktopScene, DevelopmentModeSaysThatItIsOnAndSaysSoAgainNextTime)
{
    constexpr std::string_view Switch = "#setting-isDevelopment button";
    const auto openTheAdvancedSettings = [this] {
        Client().WaitForMenu();
        Click("#welcome-settings");
        Click("[data-page=settings] header button:last-child");
    };
    Launch().Locate("#confirm");
    Click("#confirm");
    openTheAdvancedSettings();
    Client().WaitForText(Switch, "Switch on for good");

    Click(Switch);
    Client().WaitForText("#setting-isDevelopment .chosen", "On for good");
    EXPECT_TRUE(Settings::Current().UseDevelopmentMode);
    // Read while the client still runs, so the value must be written at the change and not at
    // exit.
    EXPECT_THAT(Files::Read(m_Launch.DataFolder / "Preferences.json"),
                HasSubstr(R"("Settings.UseDevelopmentMode": 1)"));
    Client().TakePicture("settings-development-mode-on");

    Launch();
    // Goes straight to the menu, as the confirmation was given at the first launch.
    openTheAdvancedSettings();
    Client().WaitForText("#setting-isDevelopment .chosen", "On for good");
    Client().TakePicture("settings-development-mode-next-time");
}

TEST_F(MenuScene, TheSettingsShowAPresetAtTheFirstClickAndKeepDevelopmentModeForGood)
{
    Launch().Click("#confirm");
    Client().WaitForMenu();
    Client().Click("#welcome-settings");
    Client().WaitForText("#setting-drawDistance b", "200 m");
    Client().Click("#setting-graphicsQuality button:last-child");
    Client().WaitForText("#setting-graphicsQuality .chosen", "Highest");
    // Read at once and not waited for, so the distance must have changed by the time the preset
    // shows as chosen.
    EXPECT_EQ(Client().TextOf("#setting-drawDistance b"), "500 m");
    Client().TakePicture("settings-highest");

    Client().Click("[data-page=settings] header button:last-child");
    Client().Click("#setting-isDevelopment button");
    Client().WaitFor([&] { return Settings::Current().UseDevelopmentMode; }, "development mode");
    EXPECT_THAT(Files::Read(m_Launch.DataFolder / "Preferences.json"), HasSubstr(R"("Settings.UseDevelopmentMode": 1)"))
        << "it is in the file while the game runs";
    Client().TakePicture("settings-development-mode");
}

TEST_F(MenuScene, PlayersChatAndSeeEachOtherInTheList)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    bob.Run([](GameClient& his) {
        his.Tap(Key::F6);
        // The keys that follow go to whatever has the focus, so typing must wait for the chat's
        // input.
        his.WaitForPage("document.activeElement.id === 'chat-input'");
        // Cyrillic letters, quotes, a tag and a backslash must arrive as the same text, neither
        // cut short nor taken for markup.
        his.Type("Привет, 'Alice' <b>\\");
        his.Tap(Key::Enter);
    });
    game.WaitForChat("Bob: Привет, 'Alice' <b>\\");

    // One message when the input opens and one when it closes, with 1 and then 0.
    game.WaitFor([&] { return Server().Heard(CustomRpc::SetChatInputStatus).size() == 2; });
    const auto typing = Server().Heard(CustomRpc::SetChatInputStatus);
    EXPECT_EQ(typing[0].Read().I32(), 1);
    EXPECT_EQ(typing[1].Read().I32(), 0);

    game.Tap(Key::Tab);
    game.WaitForText("#players", "Bob");
    EXPECT_THAT(game.TextOf("#players"), HasSubstr("Alice"));
    game.WaitFor([&] { return !Server().Heard(Rpc::UpdateScoresAndPings).empty(); });
}

TEST_F(MenuScene, OnlyWellFormedClientEventsReachTheServer)
{
    GameClient& game = Join();
    // Just the last of the eight has event 0 and a name at the head of its arguments. The number
    // 4294967296 is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits.
    game.Evaluate(R"js(for (const message of ['', '[]', '{"event": 0}', '{"event": 0, "args": []}', '{"args": ["A"]}',
                                              '{"event": 1, "args": ["A"]}', '{"event": 4294967296, "args": ["A"]}',
                                              '{"event": 0, "args": ["OnHello", 5]}'])
                           quarro.emit('SendClientEvent', message))js");
    // The capital letter makes it an unknown command to the client, which passes it on to the
    // server; the small one below ends the game.
    game.Say("/Q");
    game.WaitFor([&] { return !Server().Heard(Rpc::ServerCommand).empty(); });
    game.WaitFor([&] { return !Server().Heard(CustomRpc::ScriptingEvent).empty(); });
    EXPECT_EQ(Server().Heard(CustomRpc::ScriptingEvent).size(), 1U);

    EXPECT_TRUE(game.IsRunning());
    game.Say("/q");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(MenuScene, StartingAgainDoesNothingUntilTheServerHasEndedTheSession)
{
    GameClient& game = Join("Alice");
    int resets = 0;
    const Subscription counting = Game::OnReset.Subscribe([&] { ++resets; });
    game.Evaluate("quarro.emit('StartGame')");
    // The session is still on, so the request must be ignored.
    EXPECT_EQ(resets, 0);

    {
        const auto realm = Server().Lock();
        realm->Kick(*realm->FindPlayer("Alice"));
    }
    game.WaitForChat("Вы были отключены от сервера");
    // Sent twice in one go, and still there may be only one reset.
    game.Evaluate("quarro.emit('StartGame'); quarro.emit('StartGame')");
    // The first spawn came from Join, so the second is the new session.
    game.WaitFor([&] { return Server().Heard(Rpc::Spawn).size() == 2; });
    EXPECT_EQ(resets, 1);
}

TEST_F(MenuScene, ASlowDownloadShowsItsProgressAndSpeed)
{
    FakeWebServer web;
    ResourceHost host(web);
    // 3 times 2 to the power of 20 is 3145728 bytes, which the page must show as 3.0 MB.
    const std::string bytes = Noise(3 << 20);
    host.AddFile("large", bytes);
    host.Publish();
    // Serves the file's path anew after publishing, this time with an answer that stalls, so the
    // download is still under way when its figures are read.
    web.Serve(ResourceHost::PathOf("large"), {.Body = bytes, .Stalls = true});
    m_Launch.Endpoint = web.Address();

    Launch().WaitForText("#message", "3.0 MB");
    Client().Click("#confirm");
    Client().WaitForText("#figures", "B/s");
    Client().TakePicture("loading-progress");
}

TEST_F(MenuScene, AnEndpointThatIsDownShowsOnTheLoadingPage)
{
    AllowError("Failed to load the web configuration");
    // Nothing is expected to listen on this local port, so the connection fails at once and the
    // page has an error to show.
    m_Launch.Endpoint = "http://127.0.0.1:1/gams";
    Launch().WaitForText("#title", "Произошла ошибка");
    EXPECT_THAT(Client().TextOf("#message"), HasSubstr("connect"));
    Client().TakePicture("loading-error");
    Client().Click("#quit");
    Client().WaitFor([&] { return !Client().IsRunning(); });
}

} // namespace
} // namespace Quarro::Testing
