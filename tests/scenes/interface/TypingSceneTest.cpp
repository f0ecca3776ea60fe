#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "engine/sound/SoundSystem.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/support/VirtualDisplay.h"

#include <fmt/format.h>

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Rpc;

/// A player at a real keyboard and mouse, who types briskly on a machine that manages ten frames a second.
class TypingScene : public SceneFixture {
protected:
    static constexpr float SlowFramesPerSecond = 10.0f;

    TypingScene()
    {
        m_Launch.Headless = false;
        m_Launch.Sound = SoundOutput::None;
    }

    /// Types at 80 ms a key and goes straight on with the rest, while the game runs its frames. xdotool takes all that
    /// follows "type" for text, so the rest is a second call.
    void TypeThen(std::string_view text, const std::vector<std::string>& rest)
    {
        std::vector<std::string> command = {"sh", "-c", R"(xdotool type --delay 80 -- "$0" && xdotool "$@")",
                                            std::string(text)};
        command.insert(command.end(), rest.begin(), rest.end());
        Work(command);
    }

    /// Runs xdotool's calls, given as a line of the shell, while the game runs its frames.
    void Work(const std::string& calls) { Work(std::vector<std::string>{"sh", "-c", calls}); }

    void Work(const std::vector<std::string>& command)
    {
        ChildProcess tool(command);
        Client().WaitFor([&] { return tool.ExitCode().has_value(); }, "the keys and clicks");
        ASSERT_EQ(tool.ExitCode(), 0) << tool.Errors();
    }

    /// The one line that the server heard in the chat.
    std::string LineHeard()
    {
        Client().WaitFor([&] { return !Server().Heard(Rpc::Chat).empty(); }, "a line of the chat");
        const std::vector<Sandbox::Server::Heard> lines = Server().Heard(Rpc::Chat);
        EXPECT_EQ(lines.size(), 1U);
        return lines.front().Read().ShortText();
    }

    static std::vector<std::string> ClickAt(const Vec2& position)
    {
        return {"mousemove", fmt::format("{:.0f}", position.x), fmt::format("{:.0f}", position.y), "click", "1"};
    }

    /// Counts what the game does on foot, in a vehicle or with a weapon from now on.
    void WatchGameActions()
    {
        MainControls& controls = Game::Controls();
        for (InputActionMap* map : {&controls.Main().Get(), &controls.OnFoot().Get(), &controls.Vehicle().Get()}) {
            for (InputAction& action : map->Actions()) {
                m_Watching.push_back(action.OnStarted.Subscribe(
                    [this](const InputAction& started) { m_GameActions.push_back(started.Name()); }));
            }
        }
    }

    VirtualDisplay m_Display{m_Launch.WindowWidth, m_Launch.WindowHeight};
    std::vector<std::string> m_GameActions;
    Subscriptions m_Watching;
};

TEST_F(TypingScene, ANameTypedBrisklyIsWholeWhenPlayIsClickedAtOnce)
{
    GameClient& game = Launch();
    VirtualDisplay::Do(ClickAt(game.Locate("#confirm")));
    game.WaitForMenu();
    VirtualDisplay::Do(ClickAt(game.Locate("#nickname")));
    game.WaitForPage("document.activeElement.id === 'nickname'");
    game.Evaluate("document.getElementById('nickname').value = ''");
    const Vec2 play = game.Locate("#play");

    game.LimitFrames(SlowFramesPerSecond);
    TypeThen("Newcomer", ClickAt(play));
    game.WaitFor([&] { return !game.IsShown("#menu") && !WebViewSystem::InputFocused(); }, "the menu to close");
    game.WaitFor([&] { return !Server().Heard(Sandbox::Server::Rpc::Spawn).empty(); }, "the spawn");
    EXPECT_TRUE(Server().FindPlayer("Newcomer").has_value());
    EXPECT_FALSE(game.IsShown("#map")) << "the M of the name is the page's";
    game.TakePicture("typing-name");
}

TEST_F(TypingScene, AChatLineTypedBrisklyIsWholeWhenEnterFollowsAtOnce)
{
    GameClient& game = Join("Alice");
    VirtualDisplay::Do({"key", "t"});
    game.WaitForPage("document.activeElement.id === 'chat-input'");
    game.WaitFor(WebViewSystem::InputFocused, "the game to hear that the chat has the keys");

    game.LimitFrames(SlowFramesPerSecond);
    WatchGameActions();
    TypeThen("wasd for a map", {"key", "Return"});
    game.WaitForChat("Alice: wasd for a map");
    game.WaitFor([] { return !WebViewSystem::InputFocused(); }, "the chat to let go of the keys");
    EXPECT_FALSE(game.IsShown("#map"));
    EXPECT_THAT(m_GameActions, testing::IsEmpty()) << "every key was the chat's";
    game.TakePicture("typing-chat");
}

TEST_F(TypingScene, ALetterPressedWhileTIsHeldBeginsTheLineAndOpensNoMap)
{
    GameClient& game = Join("Alice");
    WatchGameActions();
    Work("xdotool keydown t key M keyup t && xdotool type --delay 80 -- ello");
    game.WaitForPage("document.getElementById('chat-input').value === 'Mello'");
    EXPECT_FALSE(game.IsShown("#map"));
    game.TakePicture("typing-held-t");

    Work("xdotool key Return");
    EXPECT_EQ(LineHeard(), "Mello");
    EXPECT_THAT(m_GameActions, testing::IsEmpty()) << "the M and its Shift were the chat's";
    game.WaitForChat("Alice: Mello");
}

TEST_F(TypingScene, WhatIsTypedWhileTIsHeldFitsTheField)
{
    GameClient& game = Join("Alice");
    const std::string letters(150, 'a');
    Work(fmt::format("xdotool keydown t && xdotool type --delay 40 -- {} && xdotool keyup t", letters));
    const std::string length = "document.getElementById('chat-input').value.length";
    game.WaitForPage(length + " >= 144");
    game.Play(0.5f);
    EXPECT_EQ(game.Evaluate(length), 144) << "the field's own length";
}

TEST_F(TypingScene, ALineTypedRightAfterTIsWholeOnASlowMachine)
{
    GameClient& game = Join("Alice");
    game.LimitFrames(SlowFramesPerSecond);
    WatchGameActions();
    // At ten frames a second, the first letters reach the page before the chat has the focus.
    Work("xdotool key t && xdotool type --delay 20 -- Hello");
    game.WaitFor(WebViewSystem::InputFocused, "the chat to take the keys");
    Work("xdotool key Return");
    EXPECT_EQ(LineHeard(), "Hello");
    EXPECT_FALSE(game.IsShown("#map"));
    EXPECT_THAT(m_GameActions, testing::IsEmpty()) << "the Shift of the H was the chat's";
    game.WaitForChat("Alice: Hello");
    game.TakePicture("typing-after-t");
}

} // namespace
} // namespace Quarro::Testing
