/*
 * Checks the action table from injected window events to the values and notices that the game
 * reads. Events queue up until a frame polls them, so those injected between two RunFrames calls
 * arrive together. Much of it concerns who owns a key: a visible cursor or suspended gameplay
 * holds back game actions, and what happened to a key meanwhile decides whether it counts
 * afterwards. UI actions keep working throughout.
 */
#include "client/core/input/Cursor.h"
#include "tests/client/core/input/InputFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainControlsTest : public Testing::InputFixture {
protected:
    void Record(InputAction& action)
    {
        m_Listening.push_back(action.OnPerformed.Subscribe([this](auto&) { m_Notices.emplace_back("performed"); }));
        m_Listening.push_back(action.OnCanceled.Subscribe([this](auto&) { m_Notices.emplace_back("canceled"); }));
    }

    std::vector<std::string> m_Notices;
    // Declared after m_Notices and so destroyed before it: the subscribed callbacks write into
    // that list.
    Subscriptions m_Listening;
};

TEST_F(MainControlsTest, KeysAndTheStickShareTheMovementAxes)
{
    const InputAction& moveX = m_Controls.Main().MoveX();
    Press(Key::D);
    RunFrames();
    EXPECT_EQ(moveX.ReadFloat(), 1.0f);
    // D gives 1 and A gives -1, so both together cancel out. Letting go of D leaves A's -1 without
    // a new press.
    Press(Key::A);
    RunFrames();
    EXPECT_EQ(moveX.ReadFloat(), 0.0f);
    Release(Key::D);
    RunFrames();
    EXPECT_EQ(moveX.ReadFloat(), -1.0f);

    m_Window.Inject(FocusEvent{false});
    // 0.1 lies inside the stick's dead zone and counts as 0. The full deflection on Y moves the
    // player on foot but not a vehicle, whose MoveY does not take this stick.
    m_Window.Inject(GamepadEvent{GamepadControl::LeftStickX, 0.1f});
    m_Window.Inject(GamepadEvent{GamepadControl::LeftStickY, -1.0f});
    RunFrames();
    EXPECT_EQ(moveX.ReadFloat(), 0.0f) << "losing the focus releases the keys, and a stick has a dead zone";
    EXPECT_EQ(m_Controls.OnFoot().MoveY().ReadFloat(), -1.0f);
    EXPECT_EQ(m_Controls.Vehicle().MoveY().ReadFloat(), 0.0f);
}

TEST_F(MainControlsTest, LookIsTheMousesSpeedAndZoomCountsEachNotchOnce)
{
    float zoom = 0.0f;
    const Subscription zooming =
        m_Controls.UI().Zoom().OnPerformed.Subscribe([&](const InputAction& action) { zoom += action.ReadFloat(); });
    for (int frame = 0; frame < 2; ++frame) {
        // Two moves of (5, 2) add up to (10, 4) in a frame of 0.02 s, a speed of (500, 200). Look
        // scales it by 0.1 and turns Y round, which gives (50, -20).
        for (int half = 0; half < 2; ++half) {
            m_Window.Inject(MouseMoveEvent{.Delta = {5.0f, 2.0f}});
            m_Window.Inject(MouseWheelEvent{.Notches = {0.0f, 1.0f}});
        }
        RunFrames(1, 0.02f);
        EXPECT_FLOAT_EQ(m_Controls.Main().Look().ReadVector().x, 50.0f);
        EXPECT_FLOAT_EQ(m_Controls.Main().Look().ReadVector().y, -20.0f);
    }
    // Four notches at 120 each. A notch that was still reported in the following frame would raise
    // the sum.
    EXPECT_EQ(zoom, 480.0f);

    m_Window.Inject(MouseMoveEvent{.Delta = {5.0f, 2.0f}});
    // A frame without length has no speed, so Look is zero and not the result of a division by
    // zero. The movement is dropped, as the normal frame after it shows.
    RunFrames(1, 0.0f);
    EXPECT_EQ(m_Controls.Main().Look().ReadVector(), Vec2());
    RunFrames();
    EXPECT_EQ(m_Controls.Main().Look().ReadVector(), Vec2());
}

TEST_F(MainControlsTest, ATapWithinOneFrameIsNotLost)
{
    InputAction& chat = m_Controls.UI().F6();
    Record(chat);
    // Both events reach the same frame. The release is held over to the next one, so the action
    // performs first and cancels a frame later.
    Press(Key::T);
    Release(Key::T);
    RunFrames();
    EXPECT_THAT(m_Notices, ElementsAre("performed"));
    EXPECT_TRUE(chat.WasPressedThisFrame());
    EXPECT_TRUE(chat.IsPressed()) << "the frame after a tap sees the key down";
    RunFrames();
    EXPECT_THAT(m_Notices, ElementsAre("performed", "canceled"));
    EXPECT_FALSE(chat.WasPressedThisFrame());
    EXPECT_TRUE(chat.WasReleasedThisFrame());
    EXPECT_FALSE(chat.IsPressed());
}

TEST_F(MainControlsTest, AButtonThatWentDownBetweenTwoFramesIsDownInTheNext)
{
    const InputAction& fire = m_Controls.Main().Fire();
    const Control leftButton = *Control::Find("<Mouse>/leftButton");
    const auto click = [&](bool pressed) { m_Window.Inject(MouseButtonEvent{MouseButton::Left, pressed}); };
    // Sets the control's value on the devices directly, without a window event, as a touch does.
    // Both ways must give the same frames.
    const auto touch = [&](bool pressed) { m_Devices.Drive(leftButton, {pressed ? 1.0f : 0.0f, 0.0f}); };
    struct Case {
        const char* Name;
        std::function<void()> InOneFrame;
        /// Frame by frame: whether the button is down, and whether it went down in that frame.
        std::vector<std::pair<bool, bool>> Frames;
    };
    const std::vector<Case> cases = {
        {"a tap of the touchpad", [&] { click(true), click(false); }, {{true, true}, {false, false}}},
        {"a touch of the fire button", [&] { touch(true), touch(false); }, {{true, true}, {false, false}}},
        // Nothing comes more than a frame late: what follows the tap in its frame takes the place of its release.
        {"two taps", [&] { click(true), click(false), click(true), click(false); }, {{true, true}, {false, false}}},
        {"a press that stays", [&] { click(true), click(false), click(true); }, {{true, true}, {true, false}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        each.InOneFrame();
        for (const auto& [isDown, wentDown] : each.Frames) {
            RunFrames();
            EXPECT_EQ(fire.IsPressed(), isDown);
            EXPECT_EQ(fire.WasPressedThisFrame(), wentDown);
            EXPECT_EQ(m_Devices.IsPressed(leftButton), isDown);
        }
        // The last case leaves the button down, and a release may arrive a frame late. Two frames
        // bring everything to rest before the next case.
        click(false);
        RunFrames(2);
    }
}

TEST_F(MainControlsTest, TheClickThatClosesAMenuDoesNotFireButAHeldKeyWalksOn)
{
    Record(m_Controls.Main().Fire());
    // While the cursor is visible, neither the click nor W reaches the game, though both are held
    // from here on.
    Cursor::ChangeVisible(true, CursorLock::Confined);
    m_Window.Inject(MouseButtonEvent{MouseButton::Left, true});
    Press(Key::W);
    RunFrames();
    EXPECT_EQ(m_Controls.OnFoot().MoveY().ReadFloat(), 0.0f);

    // The two held inputs now part ways: W starts to walk without a new press, but the button must
    // come up first, or the click on the menu would also fire a shot.
    Cursor::ChangeVisible(false, CursorLock::Locked);
    RunFrames();
    EXPECT_THAT(m_Notices, IsEmpty());
    EXPECT_EQ(m_Controls.OnFoot().MoveY().ReadFloat(), 1.0f);

    m_Window.Inject(MouseButtonEvent{MouseButton::Left, false});
    m_Window.Inject(MouseButtonEvent{MouseButton::Left, true});
    RunFrames();
    // Suspending cancels the running shot at once, before another frame, so the second notice is
    // there already.
    m_Controls.SetGameplaySuspended(true);
    EXPECT_THAT(m_Notices, ElementsAre("performed", "canceled"));

    Press(Key::Escape);
    RunFrames();
    EXPECT_TRUE(m_Controls.UI().Escape().IsPressed()) << "Escape must be able to close the chat";
}

TEST_F(MainControlsTest, AKeyThatWentDownWhileThePlayerTypedIsNeverTheGamesAfterwards)
{
    const InputAction& walk = m_Controls.OnFoot().MoveY();
    Press(Key::W);
    RunFrames();
    m_Controls.SetGameplaySuspended(true);
    // W was the game's when the typing began, but this new press happens during it and passes to
    // the page. F goes down only during the typing.
    Release(Key::W);
    Press(Key::W);
    Press(Key::F);
    RunFrames();
    m_Controls.SetGameplaySuspended(false);
    RunFrames();
    EXPECT_EQ(walk.ReadFloat(), 0.0f) << "the text field's W, still held after the field let go";
    EXPECT_FALSE(m_Controls.Main().Action().IsPressed());

    // -1 and not 0: the W that is still held adds nothing. It counts again only after a frame has
    // seen it released.
    Press(Key::S);
    RunFrames();
    EXPECT_EQ(walk.ReadFloat(), -1.0f) << "a key that goes down afterwards is the game's";
    Release(Key::S);
    Release(Key::W);
    RunFrames();
    Press(Key::W);
    RunFrames();
    EXPECT_EQ(walk.ReadFloat(), 1.0f);
}

TEST_F(MainControlsTest, AReceiverAddedTwiceHearsEachNoticeOnce)
{
    struct Receiver : IUIActions {
        void OnF6(const InputAction&) override {}
        void OnF7(const InputAction&) override { ++Notices; }
        void OnEscape(const InputAction&) override {}
        void OnZoom(const InputAction&) override {}
        int Notices = 0;
    } receiver;

    m_Controls.UI().AddCallbacks(&receiver);
    // One press brings the receiver two notices, started and performed, so a second registration
    // that counted would make four.
    m_Controls.UI().AddCallbacks(&receiver);
    Press(Key::F7);
    RunFrames();
    // Setting no receiver removes the one added before, so the release that follows goes unheard.
    m_Controls.UI().SetCallbacks(nullptr);
    Release(Key::F7);
    RunFrames();
    EXPECT_EQ(receiver.Notices, 2) << "started and performed, but not cancelled";
}

} // namespace

} // namespace Quarro
