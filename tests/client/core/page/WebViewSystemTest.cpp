/*
 * Checks what the web view system tells its page and when it keeps keys from the game. The
 * fixture's built-in page has already loaded, so a test either loads another address or plays the
 * page's text field gaining and losing focus. `After` sends one key change, runs a frame and
 * returns only the scripts of that frame, while the game's side is read from the input actions.
 * Chat commands are tested apart, without a page.
 */
#include "client/core/page/WebViewSystem.h"

#include "client/core/input/MainControls.h"
#include "client/core/settings/Settings.h"
#include "tests/client/core/RootFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WebViewSystemTest : public RootFixture {
protected:
    // Without this no action could be pressed, and the checks that a key stays away from the game
    // would pass for the wrong reason.
    WebViewSystemTest() { Game::Controls().Enable(); }

    /// What the page is told in the frame of a key's press or release.
    std::vector<std::string> After(Key key, bool pressed)
    {
        m_Page->Scripts.clear();
        m_Window.Inject(KeyEvent{.Code = key, .Pressed = pressed});
        RunFrames();
        return m_Page->Scripts;
    }
};

TEST_F(WebViewSystemTest, GreetsOnlyTheMainPage)
{
    // The built-in page has finished loading by now and was told nothing.
    EXPECT_THAT(m_Page->Scripts, IsEmpty());
    WebViewSystem::Load(LoadingType::Main);
    EXPECT_FALSE(WebViewSystem::IsLoaded());
    m_Page->FinishLoading();

    EXPECT_THAT(m_Page->Addresses, ElementsAre("quarro://built-in/index.html", "quarro://assets/index.html"));
    EXPECT_THAT(m_Page->Scripts,
                ElementsAre(HasSubstr(Script::Escape(R"({"width": 1280, "height": 720, "dpiScale": 96, "safeArea": )"
                                                     R"({ "left": 0, "right": 1280, "bottom": 720, "top": 0 }})")),
                            "window.App.keyboardLayoutName = 'US'", HasSubstr("'data-platform', 'mobile'"),
                            HasSubstr("'OnEngineInitialized', ['Quarro', 'Unknown']")));
}

TEST_F(WebViewSystemTest, TriesADevelopersRemotePageOnceAndThenTheLocalOne)
{
    m_Page->Addresses.clear();
    Settings::Edit().UseRemoteWebView = true;
    Settings::Edit().RemoteWebViewAddress = "http://remote/";
    // The remote address counts only in development mode, so this first load still goes to the
    // local page.
    WebViewSystem::Load(LoadingType::Main);
    Settings::Edit().UseDevelopmentMode = true;
    WebViewSystem::Load(LoadingType::Main);
    m_Page->OnLoadFailed.Raise("", "Refused");
    // The first failure falls back to the local page without a word. This one has nothing left to
    // try, so only its reason reaches the page.
    m_Page->OnLoadFailed.Raise("", "Missing");

    EXPECT_THAT(m_Page->Addresses,
                ElementsAre("quarro://assets/index.html", "http://remote/", "quarro://assets/index.html"));
    EXPECT_THAT(m_Page->Scripts, ElementsAre(HasSubstr("Произошла ошибка<br>Missing")));
}

TEST_F(WebViewSystemTest, ATextFieldTakesTheKeysFromTheGameButNotFromTheChat)
{
    m_Page->FocusTextField(true);
    EXPECT_THAT(m_Page->Scripts,
                ElementsAre("window.currentKeyboardInput = document.activeElement;window.showKeyboard('game');",
                            "window.setInputFocus(true)"));
    After(Key::Space, true);
    EXPECT_FALSE(Game::Controls().OnFoot().Sprint().IsPressed());
    EXPECT_THAT(After(Key::Escape, true), ElementsAre("interface('Hud').$refs['chat'].close()"));

    m_Page->FocusTextField(false);
    EXPECT_EQ(m_Page->Scripts.back(), "window.setInputFocus(false)");
    // Space is still down from the press that the text field took. It has to come up first for the
    // next press to be a new one.
    After(Key::Space, false);
    After(Key::Space, true);
    EXPECT_TRUE(Game::Controls().OnFoot().Sprint().IsPressed());
}

TEST_F(WebViewSystemTest, KeysOpenAndHideTheChat)
{
    EXPECT_THAT(After(Key::F6, true), IsEmpty());
    // The chat opens on the release of its key, whereas the key that hides it acts on the press.
    EXPECT_THAT(After(Key::F6, false), ElementsAre("interface('Hud').$refs['chat'].open()"));
    EXPECT_THAT(After(Key::F7, true), ElementsAre("interface('Hud').chatStatus = false"));
    EXPECT_THAT(After(Key::F7, false), IsEmpty());
    EXPECT_THAT(After(Key::F7, true), ElementsAre("interface('Hud').chatStatus = true"));
}

TEST_F(WebViewSystemTest, WhatIsTypedFromTheChatKeyOnIsTheChatsUntilThePageOpensItOrDoesNot)
{
    const InputAction& jump = Game::Controls().OnFoot().Jump();
    const InputAction& sprint = Game::Controls().OnFoot().Sprint();
    // The second pass runs on the same system, so it also shows that a chat opened and closed
    // leaves nothing behind.
    for (const bool pageOpensTheChat : {true, false}) {
        After(Key::F6, true);
        After(Key::LeftShift, true);
        EXPECT_FALSE(jump.IsPressed()) << "the Shift of a capital while T is down";
        After(Key::F6, false);
        After(Key::Space, true);
        EXPECT_FALSE(sprint.IsPressed()) << "a letter before the page has the field";
        After(Key::LeftShift, false);
        After(Key::Space, false);

        if (pageOpensTheChat) {
            m_Page->FocusTextField(true);
            // As long a wait as in the other branch, where it is enough to return the keys. Here
            // the focused field must hold them throughout.
            RunFrames(150);
            EXPECT_TRUE(Game::Controls().IsGameplaySuspended()) << "the field has the keys";
            m_Page->FocusTextField(false);
        } else {
            RunFrames(150);
        }
        After(Key::LeftShift, true);
        EXPECT_TRUE(jump.IsPressed()) << (pageOpensTheChat ? "the chat is closed" : "no chat opened");
        After(Key::LeftShift, false);
    }
}

TEST_F(WebViewSystemTest, EscapeWhileTheChatKeyIsDownGivesTheKeysBackToTheGameAtOnce)
{
    After(Key::F6, true);
    After(Key::Escape, true);
    After(Key::Escape, false);
    // The release that would otherwise open the chat comes after Escape and must not take the keys
    // again. No long run of frames follows, so the next press must already reach the game.
    After(Key::F6, false);
    After(Key::LeftShift, true);
    EXPECT_TRUE(Game::Controls().OnFoot().Jump().IsPressed());
    After(Key::LeftShift, false);
}

TEST(ChatCommandsTest, RunInOrderWithEveryWordAndMindTheCase)
{
    ChatCommands commands;
    std::vector<std::string> heard;
    commands.Add("/go", [&](const std::vector<std::string>& words) { heard = words; });
    // The first handler assigns the words and this one appends, so `second` survives only if they
    // run in the order they were added.
    commands.Add("/go", [&](const std::vector<std::string>&) { heard.emplace_back("second"); });
    commands.Add("/swallowed", nullptr);

    // Two spaces make an empty word between them, which is kept.
    EXPECT_TRUE(commands.Run("/go  home"));
    EXPECT_THAT(heard, ElementsAre("/go", "", "home", "second"));
    // A command without a handler still counts as run.
    EXPECT_TRUE(commands.Run("/swallowed"));
    for (const char* const line : {"/Go", "/gone", "/"})
        EXPECT_FALSE(commands.Run(line)) << line;
}

} // namespace
} // namespace Quarro::Testing
