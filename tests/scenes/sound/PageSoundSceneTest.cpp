/*
 * Has the page ask for sounds by index and path, and checks which ones play, which are refused and
 * which report their end. The page collects the reported indexes in an array of its own, and the
 * log and the count of playing sources show the rest.
 */
#include "client/core/Config.h"
#include "engine/base/Files.h"
#include "engine/sound/SoundSystem.h"
#include "tests/engine/http/FakeWebServer.h"
#include "tests/engine/sound/Ears.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using PageSoundScene = SceneFixture;

TEST_F(PageSoundScene, SoundsPlayReportTheirEndAndStayInsideThePagesFolder)
{
    m_Launch.Sound = SoundOutput::Loopback;
    AllowError("outside the page's folder");
    GameClient& game = Launch();
    game.Click("#confirm");
    game.WaitForMenu();
    // The test's own sounds are numbered from 10, so the end of any lower index is left out of the
    // list.
    game.Evaluate("window.ended = []; quarro.on('OnSoundEnded', index => index >= 10 && ended.push(index)); 0");
    const auto create = [&](int index, std::string_view path, bool loop) {
        game.Evaluate(fmt::format("quarro.emit('Sound_Create2D', {}, '{}', 1, true, {})", index, path, loop));
    };

    Ears ears;
    create(10, "uiresources/sounds/message.ogg", false);
    game.WaitForPage("ended.join() === '10'");
    EXPECT_GT(ears.Level(), 0.005f);

    std::filesystem::copy(Config::WebViewPath() / "sounds/click.wav", Config::ResourcesPath() / "secret.wav");
    create(11, "../secret.wav", false);
    // The link's path lies within the folder and only its target is outside, so looking at the
    // path's text wouldn't reveal it.
    std::filesystem::create_symlink(Config::ResourcesPath() / "secret.wav", Config::WebViewPath() / "link.wav");
    create(14, "link.wav", false);
    // This path has a step up as well, but it ends inside the folder and must play.
    create(12, "menu/../sounds/click.wav", true);
    game.WaitFor(
        [&] { return m_Log.Count("outside the page's folder") == 2 && SoundSystem::Get().PlayingSources() == 1; });
    game.Play(0.5f);
    game.Evaluate("quarro.emit('Sound_Destroy', 12)");
    game.WaitFor([] { return SoundSystem::Get().PlayingSources() == 0; }, "the loop to be stopped");

    FakeWebServer web;
    web.Serve("/click", Files::Read(Config::WebViewPath() / "sounds/click.wav"));
    create(13, web.Address("/click"), false);
    // Neither the refused sounds nor the loop that was destroyed may report an end.
    game.WaitForPage("ended.join() === '10,13'");
}

} // namespace
} // namespace Quarro::Testing
