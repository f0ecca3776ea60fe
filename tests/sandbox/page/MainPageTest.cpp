/*
 * Drives the main page with clicks, keys, touches, scripts and raised events, and checks both what
 * it shows and what it sends to the game. Each test starts at the welcome menu with MenuData
 * committed; those that play call EnterGame first, and those that use fingers call BeginTouching
 * after it. The messages gather in m_Heard, and Hears leaves its match in m_LastHeard. A message
 * that Hears has matched is gone from m_Heard, so tests that compare the whole list search it
 * directly instead.
 */
#include "engine/base/Json.h"
#include "tests/sandbox/page/LivePage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarro {

namespace {

// The tests lean on these values: the nickname is empty and the selected server is -1, so a test
// that wants to play must supply both. The graphics start with customEnabled false and
// antiAliasing -1, which a single choice then changes.
constexpr std::string_view MenuData = R"js(
    App.$store.commit('menu/setServers', {"1": {"name": "Harbour Town", "ip": "127.0.0.1", "port": 7777},
                                          "2": {"ip": "play.example.org", "port": 7777}});
    App.$store.commit('menu/setOnline', 12);
    App.$store.commit('menu/setNickName', '');
    App.$store.commit('menu/setSelectedServer', '-1');
    App.$store.commit('settings/setSettings', {capacity: 21, customEnabled: false, graphicsQuality: 1,
        texturesQuality: 1, shadowsQuality: 1, antiAliasing: -1, maxFPS: 30, drawDistance: 40, postProcessing: true,
        resolution: 100, soundsVolume: 100, vSync: true, useJoystick: false, useNativeKeyboard: false,
        customInterfaces: false, customInterfacesAddress: '', updateChannel: 'main'});
)js";

/// What the game listens to, so that the test hears the page send it.
const std::vector<std::string> PageEvents = {"SetCursorStatus",
                                             "SaveConnectInfo",
                                             "StartGame",
                                             "SaveSettings",
                                             "SendChatInput",
                                             "SetChatInputStatus",
                                             "NextWeapon",
                                             "SetVoiceRecord",
                                             "UpdatePlayersList",
                                             "SetWaypoint",
                                             "GetNavigationPath",
                                             "ObjectEditor",
                                             "SetCustomMediaFeature",
                                             "OnScreenButtonCreate",
                                             "OnScreenJoystickCreate",
                                             "OnScreenControlTouchStart",
                                             "OnScreenControlTouchMove",
                                             "OnScreenControlTouchEnd",
                                             "OnScreenControlSetValue",
                                             "OnScreenControlRemove",
                                             "VirtualControlMove",
                                             "OnScreenTap",
                                             "TouchStart",
                                             "PinchGestureMove",
                                             "MouseDown",
                                             "MouseUp",
                                             "SendClientEvent",
                                             "Sound_Create2D",
                                             "Sound_Destroy",
                                             "SetDrawLabelStatus"};

class MainPageTest : public Testing::LivePage {
protected:
    // The cursor message is awaited here so that a test which later waits for another
    // SetCursorStatus(true) does not match the one from opening the menu. A failed ASSERT in SetUp
    // makes GoogleTest skip the test's body.
    void SetUp() override
    {
        Open("assets", PageEvents);
        Run("interface('Menu').setPage('welcome');showInterface('Menu');");
        Run(MenuData);
        ASSERT_TRUE(Hears("SetCursorStatus(true)"));
    }

    // Turns a warning logged during the test into a failure, so a script error counts even when
    // each expectation held. The check is an EXPECT because a failed ASSERT would return before
    // LivePage::TearDown.
    void TearDown() override
    {
        // A system without user namespaces (a container, a chroot) cannot confine the page's process, and says so.
        std::vector<std::string> warnings = m_Log.Messages(LogType::Warning);
        std::erase_if(warnings,
                      [](const std::string& warning) { return warning.find("process sandbox") != std::string::npos; });
        EXPECT_THAT(warnings, testing::IsEmpty()) << "a script failed";
        LivePage::TearDown();
    }

    // Leaves the menu on its pause page, which is what Escape brings up during play. The messages
    // are cleared only once the HUD shows, so that those from closing the menu do not turn up in
    // later comparisons. A failed ASSERT in here ends this helper, not the test that called it.
    void EnterGame()
    {
        Run("hideInterface('Menu');interface('Menu').setPage('pause');");
        ASSERT_TRUE(Shows("#hud"));
        m_Heard.clear();
    }

    // The finger's number ties the phases of one touch together, so a touch has to end with the
    // number it started with. Positions are pixels from the top left of a 1280 by 720 screen.
    void Touch(TouchPhase phase, const Vec2& position, int finger = 0)
    {
        m_View->SendInput(TouchEvent{phase, finger, position});
    }

    void TouchBriefly(const Vec2& position)
    {
        Touch(TouchPhase::Start, position);
        Touch(TouchPhase::End, position);
    }

    /// The first touch shows the touch controls, once the game has told the style sheets, as this does for it.
    void BeginTouching()
    {
        TouchBriefly({640.0f, 300.0f});
        ASSERT_TRUE(Hears("SetCustomMediaFeature(input, touch)"));
        m_View->SetMediaFeature("input", "touch");
        // Tests measure the controls with CenterOf right after this call, so it returns only when
        // the stick has announced itself.
        ASSERT_TRUE(Hears("OnScreenJoystickCreate(<Gamepad>/leftStick)"));
    }
};

TEST_F(MainPageTest, PlaySavesTheChoiceStartsTheGameAndGivesUpTheCursor)
{
    Click("#play");
    ASSERT_TRUE(Eventually([&] { return !TextOf("#join-problem").empty(); })) << "a nickname is needed";
    // Nothing is clicked before typing: the refused attempt to play must itself have put the focus
    // into the nickname field.
    Type(U"Ada L");
    ASSERT_TRUE(Eventually([&] { return Evaluate("document.activeElement.value") == "Ada L"; }));
    Click(".server[value='2']");
    Click("#play");
    EXPECT_TRUE(Hears("SaveConnectInfo(2, Ada L)"));
    EXPECT_TRUE(Hears("StartGame()"));
    EXPECT_TRUE(Hears("SetCursorStatus(false)"));
    EXPECT_TRUE(Shows("#hud"));

    // The first Escape opens the pause page. The one after the key guide must only lead back to
    // that page, or there would be no resume button to click.
    Tap(Key::Escape);
    EXPECT_TRUE(Hears("SetCursorStatus(true)"));
    Click("[data-page=pause] [data-go=help]");
    ASSERT_TRUE(Shows("#key-guide"));
    Tap(Key::Escape);
    Click("#resume");
    EXPECT_TRUE(Shows("#menu", false));
}

TEST_F(MainPageTest, ASingleGraphicsChoiceLeavesThePresetAndSendsEverySetting)
{
    Click("#welcome-settings");
    Click("#setting-shadowsQuality button:last-child");
    ASSERT_TRUE(Hears("SaveSettings("));

    // Cuts the JSON out of the call's text, without the closing parenthesis. For
    // "SaveSettings({})" the brace is at 13 and the size is 16, so 16 - 1 - 13 = 2 characters
    // remain.
    const std::size_t start = m_LastHeard.find('{');
    const Json saved = ParseJson(m_LastHeard.substr(start, m_LastHeard.size() - 1 - start));
    // MenuData commits 17 fields, and 16 of them are sent back. The one click also turns
    // customEnabled on and makes the -1 of antiAliasing a 0.
    EXPECT_EQ(saved.size(), 16u);
    EXPECT_EQ(saved["customEnabled"], true);
    EXPECT_EQ(saved["shadowsQuality"], 4);
    EXPECT_EQ(saved["antiAliasing"], 0);
}

TEST_F(MainPageTest, SwitchesThatThePageKeepsTellTheGameAtOnce)
{
    Run("interface('Hud').$refs['chat'].add('Hello', 'FFFFFF')");
    ASSERT_TRUE(Hears("Sound_Create2D(2, sounds/message.ogg"));
    // Reporting the end of sound 2, the chat's, takes it off the page's hands, so switching the
    // sounds off has just the click, sound 1, to destroy.
    Raise("OnSoundEnded", 2);
    Click("#welcome-settings");
    Click("[data-page=settings] .choices button:nth-child(2)");
    ASSERT_TRUE(Hears("Sound_Create2D(1, sounds/click.wav"));
    Click("#setting-interfaceSounds button:first-child");
    ASSERT_TRUE(Hears("Sound_Destroy("));
    EXPECT_EQ(m_LastHeard, "Sound_Destroy(1)") << "only the click may still be playing";

    Click("[data-page=settings] .choices button:nth-child(1)");
    ASSERT_TRUE(Shows("#setting-drawLabels"));
    Run("document.getElementById('setting-drawLabels').scrollIntoView()");
    Click("#setting-drawLabels button:first-child");
    // Searching m_Heard leaves the message in place for the exact comparison that follows. That
    // comparison would also find a click sound, had the page still made one.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(m_Heard, "SetDrawLabelStatus(false)") > 0; }));
    EXPECT_THAT(m_Heard, testing::ElementsAre("SetDrawLabelStatus(false)")) << "the page keeps silent";
}

TEST_F(MainPageTest, ChatShowsMarkupAsTextAndKeepsTheGamesKeysOutOfIt)
{
    EnterGame();
    // The colour comes as RRGGBBAA, and a code in braces starts a new piece: FF8800FF gives
    // rgb(255, 136, 0) for the name and FFFFFF gives white for the rest. The image tag must stay
    // text, or its script would run.
    Run("interface('Hud').$refs['chat'].add('Bob: {FFFFFF}<img src=x onerror=alert(1)>', 'FF8800FF')");
    EXPECT_EQ(TextOf("#chat-lines li"), "Bob: <img src=x onerror=alert(1)>");
    EXPECT_EQ(Evaluate("[...document.querySelectorAll('#chat-lines li *')].map(piece => piece.style.color)"),
              "rgb(255, 136, 0),rgb(255, 255, 255)");

    // The script overtakes these keys, as it does in a slow frame of the game.
    Tap(Key::W, U'w');
    Tap(Key::T, U't');
    Run("interface('Hud').$refs['chat'].open()");
    ASSERT_TRUE(Hears("SetChatInputStatus(true)"));
    // Q also changes the weapon and M also opens the map. With the chat open they may only type,
    // so the list below has no NextWeapon, and the text sent has neither the w nor the t pressed
    // before.
    Tap(Key::Q, U'q');
    Tap(Key::M, U'м');
    Tap(Key::Enter);
    // Giving up the cursor is the last of the four messages, so once it is there the list is
    // complete and can be compared as a whole.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(m_Heard, "SetCursorStatus(false)") > 0; }));
    EXPECT_THAT(m_Heard, testing::ElementsAre("SetCursorStatus(true)", "SendChatInput(qм)", "SetChatInputStatus(false)",
                                              "SetCursorStatus(false)"));
}

TEST_F(MainPageTest, TheEscapeThatClosesTheChatOrTheEditorDoesNotAlsoPause)
{
    const std::pair<std::string_view, std::string_view> openAndClose[] = {
        {"interface('Hud').$refs['chat'].open()", "interface('Hud').$refs['chat'].close()"},
        {"openInterface('ObjectEditor', [false, 'move'])", "closeInterface('ObjectEditor')"},
    };
    EnterGame();
    for (const auto& [open, close] : openAndClose) {
        // The game's script may close the window before or after the page sees the Escape. With
        // the script first, the key arrives when nothing is open any more and still must not
        // pause; otherwise the page handles the key and the script's close follows at the end of
        // the round.
        for (const bool scriptComesFirst : {true, false}) {
            Run(open);
            ASSERT_TRUE(Hears("SetCursorStatus(true)"));
            if (scriptComesFirst)
                Run(close);
            Tap(Key::Escape);
            // Q reaches the weapons only while no menu is open, so NextWeapon proves that the
            // Escape did not bring up the pause page.
            Tap(Key::Q);
            ASSERT_TRUE(Hears("NextWeapon()")) << "no menu has the keys";
            Run(close);
        }
    }
}

TEST_F(MainPageTest, TheHudFollowsWhatTheGameAssigns)
{
    EnterGame();
    // Health is rounded, 62.5 to 63, and armour is capped, 150 to 100. The ammunition outside the
    // clip is the difference, 102 - 12 = 90. The constant hud stays defined for the scripts run
    // later in this test.
    Run(R"js(const hud = interface('Hud');
             Object.assign(hud.info, {id: 7, online: 4, health: 62.5, armour: 150, weapon: 31, ammoInClip: 12, totalAmmo: 102});
             hud.hasNearestVehicle = true; hud.setAim(true); hud.setAimDispersion(2);
             hud.$refs.chat.add('{FFFFFF}Quarro Online', 'BEBEBE');
             hud.$refs.chat.add('Мария: {FFFFFF}Привет! Anyone up for a race round the harbour?', '7FD1FFFF');)js");
    EXPECT_EQ(TextOf("#health b") + " " + TextOf("#armour b") + " " + TextOf("#ammo"), "63 100 12 / 90");
    EXPECT_TRUE(Shows("#crosshair"));
    EXPECT_TRUE(Shows("#vehicle-prompt"));
    Raise("UpdateRadar", 0.0f, 0.0f, 30.0f, 10.0f, 1.5f, "[]");
    Raise("CreateRadarObject", "Icon 1", 400.0f, 100.0f, "73", 0, 1);
    Raise("CreateRadarObject", "Icon 2", -30.0f, 40.0f, "14", 0x5FD68BFF, 0);

    // The speed is shown without its sign and rounded, -87.504 as 88. No further speed is
    // reported, and that silence alone must hide the speedometer.
    Run("hud.info.weapon = 43; hud.speedometer.maxSpeed = 160; hud.setSpeed(-87.504)");
    EXPECT_EQ(TextOf("#speed"), "88");
    EXPECT_TRUE(Shows("#camera-frame"));
    EXPECT_TRUE(Shows("#speedometer", false)) << "the game only stops reporting when the driver gets out";

    Tap(Key::Tab);
    ASSERT_TRUE(Hears("UpdatePlayersList()"));
    Run(R"(onUpdatePlayersList({count: 1, local: {id: 7, name: 'Ada', score: 1, ping: 20},
                                players: [{id: 2, name: '<b>Bob', score: 30, ping: 41}]}))");
    // The cells' texts run together: 7, Ada, 1, 20 and then 2, <b>Bob, 30, 41. Bob is the second
    // row, so the click below sends his id, 2.
    EXPECT_EQ(TextOf("#players"), "7Ada1202<b>Bob3041");
    Click("#players .player:nth-child(2)");
    EXPECT_TRUE(Hears(R"(SendClientEvent({"event":0,"args":["OnWave",2]}))"));
}

TEST_F(MainPageTest, AClickOnTheMapAsksForARouteUntilThePlayerArrives)
{
    EnterGame();
    Raise("UpdateRadar", 100.0f, 200.0f, 0.0f, 0.0f, 1.5f, "[]");
    // The result is not needed; the round trip lets the page take in the player's position before
    // the key opens the map there.
    Evaluate("0");
    Tap(Key::M);
    // The screen's 720 pixels of height cover 700 m.
    Click(CenterOf("#map-canvas") + Vec2(144.0f, -72.0f));
    EXPECT_TRUE(Hears("SetWaypoint(240, 270)"));
    EXPECT_TRUE(Hears("GetNavigationPath(240, 270, 0, 0)"));

    // The distance runs along the path: 70 m from (100, 200) to (100, 270), then 140 m on to the
    // waypoint, 210 m in all. At (235, 270) the player is 5 m away, which counts as arrived.
    Raise("NavigationPathUpdated", "[[100,270,10]]");
    EXPECT_EQ(TextOf("#map-status"), "210 m to the waypoint");
    Raise("UpdateRadar", 235.0f, 270.0f, 0.0f, 0.0f, 1.5f, "[]");
    EXPECT_TRUE(Shows("#map-clear", false));
}

TEST_F(MainPageTest, FingersWorkTheStickTheButtonsAndTheCameraAtOnce)
{
    EnterGame();
    BeginTouching();

    const Vec2 stick = CenterOf("#stick");
    Touch(TouchPhase::Start, stick);
    // The finger goes 200 pixels up, beyond the stick's reach, so the movement stops at its full
    // value of 1. Up is negative on the screen but positive in what is sent.
    Touch(TouchPhase::Move, stick - Vec2(0.0f, 200.0f));
    EXPECT_TRUE(Hears("OnScreenControlTouchMove(<Gamepad>/leftStick, 0, 0.5)"));
    EXPECT_TRUE(Hears("VirtualControlMove(Joystick, 0, 1)"));
    Touch(TouchPhase::Start, CenterOf("#touch-sprint"), 1);
    EXPECT_TRUE(Hears("OnScreenControlTouchStart(<Keyboard>/space)"));

    // A third finger taps while the stick and sprint are still held, and neither may be disturbed.
    // The tap's height is measured from the bottom: 1 - 180 / 720 = 0.75.
    Touch(TouchPhase::Start, {640.0f, 180.0f}, 2);
    Touch(TouchPhase::End, {640.0f, 180.0f}, 2);
    EXPECT_TRUE(Hears("OnScreenTap(0.5, 0.75)"));
    Touch(TouchPhase::End, stick);
    EXPECT_TRUE(Hears("OnScreenControlTouchEnd(<Gamepad>/leftStick)"));
    Touch(TouchPhase::End, CenterOf("#touch-sprint"), 1);
    EXPECT_TRUE(Hears("OnScreenControlTouchEnd(<Keyboard>/space)"));

    // The HUD drops out of driving when speeds stop coming, so a timer repeats one every 100 ms to
    // keep the vehicle's buttons up.
    Run("window.driving = setInterval(() => interface('Hud').setSpeed(0), 100)");
    TouchBriefly(CenterOf("#touch-up"));
    EXPECT_TRUE(Hears("VirtualControlMove(Joystick, 0, 1)")) << "an aircraft can be flown by the arrows too";

    Run("window.openInterface('ObjectEditor', [false, 'move']); window.startCaptureTouchEvents();");
    ASSERT_TRUE(Shows("#touch-buttons", false));
    Touch(TouchPhase::Start, {320.0f, 180.0f});
    ASSERT_TRUE(Hears("TouchStart("));
    // Captured touches are measured from the top, unlike OnScreenTap: 320 / 1280 and 180 / 720 are
    // both 0.25.
    EXPECT_THAT(m_LastHeard, testing::EndsWith("0.25, 0.25, look-pad)"));
    Touch(TouchPhase::End, {320.0f, 180.0f});
    Click(Vec2(960.0f, 540.0f));
    EXPECT_TRUE(Hears("MouseDown(0, 0.75, 0.75, look-pad)")) << "the mouse is no finger";
    EXPECT_TRUE(Hears("MouseUp(0, 0.75, 0.75, look-pad)"));
    TouchBriefly(CenterOf("[data-action=save]"));
    EXPECT_TRUE(Hears("ObjectEditor(save)"));
}

TEST_F(MainPageTest, AButtonThatGoesLetsGoOfItsKeyThoughAFingerStillRests)
{
    EnterGame();
    BeginTouching();
    // Both places are measured beforehand, because driving takes the buttons away while the
    // fingers still rest there.
    const Vec2 sprint = CenterOf("#touch-sprint");
    const Vec2 jump = CenterOf("#touch-jump");
    Touch(TouchPhase::Start, sprint);
    Touch(TouchPhase::Start, jump, 1);
    ASSERT_TRUE(Hears("OnScreenControlTouchStart(<Keyboard>/leftShift)"));

    Run("window.driving = setInterval(() => interface('Hud').setSpeed(0), 100)");
    // Sprint and the handbrake share the space key. It is therefore set to 0 and kept, while the
    // key of the jump button, which has no successor, is removed.
    EXPECT_TRUE(Hears("OnScreenControlSetValue(<Keyboard>/space, 0)")) << "the handbrake keeps the key";
    EXPECT_TRUE(Hears("OnScreenControlRemove(<Keyboard>/leftShift)"));
    EXPECT_TRUE(Hears("OnScreenButtonCreate(<Keyboard>/w)"));
    Touch(TouchPhase::End, sprint);
    Touch(TouchPhase::End, jump, 1);

    const Vec2 gas = CenterOf("#touch-gas");
    Touch(TouchPhase::Start, gas);
    ASSERT_TRUE(Hears("OnScreenControlTouchStart(<Keyboard>/w)"));
    Run("showInterface('Menu')");
    EXPECT_TRUE(Hears("OnScreenControlRemove(<Keyboard>/w)"));
    Touch(TouchPhase::End, gas);
    Run("hideInterface('Menu')");
    // The button's return shows that the page has dealt with the lifted finger, which was sent
    // earlier. Looking with find keeps the messages since then in m_Heard for the check below.
    ASSERT_TRUE(
        Eventually([&] { return std::ranges::find(m_Heard, "OnScreenButtonCreate(<Keyboard>/w)") != m_Heard.end(); }));
    EXPECT_THAT(m_Heard, testing::Not(testing::Contains(testing::StartsWith("OnScreenControlTouchEnd"))))
        << "a finger that lifts from a button that went says nothing";
}

TEST_F(MainPageTest, WithoutKeysThePagesOwnKeyboardTypesIntoTheChat)
{
    EnterGame();
    BeginTouching();
    TouchBriefly(CenterOf("#touch-chat"));
    ASSERT_TRUE(Hears("SetChatInputStatus(true)"));
    // Plays the game's part: it names the focused chat field as the keyboard's target before the
    // keyboard is shown.
    Run("window.currentKeyboardInput = document.activeElement;window.showKeyboard('game');");
    TouchBriefly(CenterOf("#keyboard div:nth-child(2) span"));
    TouchBriefly(CenterOf("#keyboard .primary"));
    EXPECT_TRUE(Hears("SendChatInput(q)"));
}

} // namespace

} // namespace Quarro
