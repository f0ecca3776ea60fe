#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using MenuScene = SceneFixture;

TEST_F(MenuScene, TwoPlayersJoinAndChat)
{
    GameClient& game = Launch();
    game.Locate("#confirm");
    game.TakePicture("loading-confirmation");
    game.Click("#confirm");
    game.WaitForMenu();
    game.Click("#nickname");
    game.Type("Alice");
    game.WaitForText("#nickname", "Alice");
    EXPECT_GT(game.TakePicture("menu").CountColors(), 20);
    game.Click("#play");
    game.WaitForChat("Quarro Online");

    OtherClient& bob = JoinOther("Bob");
    bob.Run([](GameClient& his) { his.Say("Привет, 'Alice' <b>\\"); });
    game.WaitForChat("Привет, 'Alice' <b>\\");
    game.TakePicture("chat");
}

} // namespace
} // namespace Quarro::Testing
