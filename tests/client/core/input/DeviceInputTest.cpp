/*
 * Drives the DeviceInput facade by named buttons and axes, from injected keys and from touches on
 * virtual controls. Key events take effect when a frame polls the window, so tests inject, run
 * frames and then read. Touches go straight to the VirtualControlsManager, which is tied to the
 * same root object. The forced input type decides whether keys are heard at all.
 */
#include "client/core/input/DeviceInput.h"

#include "client/core/input/VirtualControlsManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/client/core/input/InputFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceInputTest : public Testing::InputFixture {
protected:
    DeviceInput& Create(DeviceInputOptions options)
    {
        SceneObject& root = SceneObject::Create("Root");
        DeviceInput& input = root.AddComponent<DeviceInput>(options);
        SceneObject::Create("Controls").AddComponent<VirtualControlsManager>(&root);
        return input;
    }

    /// Plays a pattern on C, a frame of 0.0625 s for each character ('#' is held), and lists the frames that answer.
    std::vector<int> FramesThatAnswer(std::string_view pattern, const std::function<bool()>& gesture)
    {
        std::vector<int> frames;
        for (int frame = 0; frame < std::ssize(pattern); ++frame) {
            // The state is sent again in every frame, held or not, and the gesture is asked after
            // the frame has run, so the index is that of the frame that saw the change.
            m_Window.Inject(KeyEvent{.Code = Key::C, .Pressed = pattern[frame] == '#'});
            RunFrames(1, 0.0625f);
            if (gesture())
                frames.push_back(frame);
        }
        return frames;
    }
};

TEST_F(DeviceInputTest, KeyAxesAreSmoothedAndTypingSilencesEverything)
{
    const DeviceInput& input = Create({ForceInputType::Standalone});
    Press(Key::RightArrow);
    Press(Key::C);
    // The raw axis is 1 as soon as the key is seen, while the smoothed one has climbed only to 0.3
    // after ten frames. The press belongs to the first of them, so GetButtonDown is over.
    RunFrames(10);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-4f);
    EXPECT_TRUE(input.GetButton("Crouch"));
    EXPECT_FALSE(input.GetButtonDown("Crouch"));

    m_Controls.SetGameplaySuspended(true);
    // No frame has run since the suspension: it takes effect on the next read, without waiting for
    // the axis to glide back.
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(input.GetButton("Crouch"));
}

TEST_F(DeviceInputTest, AKeyTypedIntoThePageIsNoNamedButtonOrAxisUntilItIsPressedAnew)
{
    const DeviceInput& input = Create({ForceInputType::Standalone});
    Press(Key::LeftAlt);
    RunFrames(2);
    m_Controls.SetGameplaySuspended(true);
    for (const Key key : {Key::C, Key::D, Key::F})
        Press(key);
    RunFrames(10);
    m_Controls.SetGameplaySuspended(false);
    RunFrames(10);
    EXPECT_FALSE(input.GetButton("Crouch")) << "the text field's C, still held after the field let go";
    EXPECT_FALSE(input.GetButton("Secondary Attack"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.GetButton("Walk")) << "a key that went down before the typing is the game's";

    // D is still held, so a result of -1 and not 0 shows that it does not count against A.
    Press(Key::A);
    RunFrames();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f) << "a key that goes down afterwards is the game's";
    Release(Key::A);
    // C and D are let go for a whole frame, which gives them back to the game. F stays down all
    // the time and so remains silent.
    for (const Key key : {Key::C, Key::D})
        Release(key);
    RunFrames();
    for (const Key key : {Key::C, Key::D})
        Press(key);
    RunFrames();
    EXPECT_TRUE(input.GetButtonDown("Crouch"));
    EXPECT_TRUE(input.GetButton("Crouch"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FALSE(input.GetButton("Secondary Attack")) << "F is still the page's";
}

TEST_F(DeviceInputTest, GesturesGoByHowLongAndHowSoon)
{
    DeviceInput& input = Create({ForceInputType::Standalone});
    // C is down for two frames, 0.125 s, and the tap answers on the release in frame 3. The second
    // hold of five frames, 0.3125 s, is too long for a tap.
    EXPECT_THAT(FramesThatAnswer(".##..#####..", [&] { return input.GetTap("Crouch"); }), ElementsAre(3));
    // Presses come in frames 0, 4 and 6. The gap of 0.25 s is too long, and that of 0.125 s makes
    // the pair.
    EXPECT_THAT(FramesThatAnswer("#...#.#.....", [&] { return input.GetDoublePress("Crouch"); }), ElementsAre(6));

    const auto longPress = [&](bool waitForRelease) { return input.GetLongPress("Crouch", 0.25f, waitForRelease); };
    // The hold begins in frame 4 and reaches 0.25 s in frame 8, then answers in each frame until
    // the release. Waiting for the release gives one answer instead, in frame 10.
    EXPECT_THAT(FramesThatAnswer(".##.######.", [&] { return longPress(false); }), ElementsAre(8, 9));
    EXPECT_THAT(FramesThatAnswer(".##.######..", [&] { return longPress(true); }), ElementsAre(10));
}

TEST_F(DeviceInputTest, EscapeFreesATakenCursorAndAClickTakesItBack)
{
    Create({.ForceInput = ForceInputType::Standalone, .DisableCursor = true, .EnableCursorWithEscape = true});
    EXPECT_EQ(m_Window.GetCursorLock(), CursorLock::Locked);
    Press(Key::Escape);
    RunFrames();
    EXPECT_TRUE(m_Window.IsCursorVisible());
    m_Window.Inject(MouseButtonEvent{MouseButton::Right, true});
    RunFrames();
    EXPECT_EQ(m_Window.GetCursorLock(), CursorLock::Locked);
}

TEST_F(DeviceInputTest, TheStickHoldsItsPlaceAndThePadLastsOneFrame)
{
    DeviceInput& input = Create({});
    VirtualControlsManager& controls = VirtualControlsManager::Get();
    // Two moves within one frame: the stick keeps the last, (0.25, -1), while the pad adds them up
    // to (5.25, 1). A name that belongs to no control is ignored.
    for (const char* name : {"Joystick", "Touchpad", "Nothing"}) {
        controls.OnTouchStart(name);
        controls.OnTouchMove(name, 5.0f, 2.0f);
        controls.OnTouchMove(name, 0.25f, -1.0f);
    }
    const auto read = [&] {
        return std::vector{input.GetAxis("Horizontal"), input.GetAxis("Vertical"), input.GetAxis("Mouse X"),
                           input.GetAxis("Mouse Y")};
    };
    RunFrames();
    EXPECT_THAT(read(), ElementsAre(0.25f, -1.0f, 5.25f, 1.0f));
    RunFrames();
    EXPECT_THAT(read(), ElementsAre(0.25f, -1.0f, 0.0f, 0.0f));

    // Disabling hides the stick's value without erasing it, so -1 is back on enabling. Only the
    // end of the touch sets it to zero.
    input.Disable();
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    input.Enable();
    EXPECT_EQ(input.GetAxis("Vertical"), -1.0f);
    controls.OnTouchEnd("Joystick");
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(DeviceInputTest, AVirtualButtonGoesDownForExactlyOneFrame)
{
    const DeviceInput& input = Create({ForceInputType::Virtual});
    VirtualControlsManager& controls = VirtualControlsManager::Get();
    controls.CreateButton("Climb");
    controls.OnTouchStart("Climb");
    // Creating a button that exists already must not reset it: the touch before this line still
    // has to count as a press.
    controls.CreateButton("Climb");
    // The pattern only passes three frames here, since C has no part in the gesture.
    EXPECT_THAT(FramesThatAnswer("...", [&] { return input.GetButtonDown("Climb"); }), ElementsAre(0));
    EXPECT_TRUE(input.GetButton("Climb"));
    controls.OnTouchEnd("Climb");
    EXPECT_THAT(FramesThatAnswer("...", [&] { return input.GetButtonUp("Climb"); }), ElementsAre(0));

    // Touched and let go before any frame runs, yet the next frame still reports the press.
    controls.OnTouchStart("Climb");
    controls.OnTouchEnd("Climb");
    EXPECT_THAT(FramesThatAnswer("...", [&] { return input.GetButtonDown("Climb"); }), ElementsAre(0));
    EXPECT_THAT(FramesThatAnswer("###", [&] { return input.GetButton("Crouch"); }), IsEmpty());
}

} // namespace

} // namespace Quarro
