/*
 * Feeds key, gamepad and on-screen input to the input devices faster than frames come, and checks
 * what they show after each frame. Events injected into the window wait until the frame loop's
 * input stage polls them, while on-screen controls are driven on the devices directly. Both tests
 * rest on the same demand: no press may be lost, yet no backlog may build up.
 */
#include "engine/input/InputDevices.h"

#include "engine/platform/Window.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace Quarro {

namespace {

class InputDevicesTest : public Testing::RuntimeFixture {
protected:
    void Give(GamepadControl control, float value) { m_Window.Inject(GamepadEvent{control, value}); }
    // A key has no half-way state, so any value above zero counts as pressed.
    void Give(Key key, float value) { m_Window.Inject(KeyEvent{.Code = key, .Pressed = value > 0.0f}); }

    // The window comes first because both the polling callback and the devices refer to it.
    // Members are destroyed in reverse order, so it also outlives them.
    Window m_Window;
    Subscription m_Polling = FrameLoop::Get().OnInput.Subscribe([this] { m_Window.PollEvents(); });
    InputDevices m_Devices{m_Window};
};

// Each case makes 8 changes a frame for 200 frames, 1600 in all. If changes were queued and shown
// one per frame, the release would come some 1400 frames late instead of within two.
TEST_F(InputDevicesTest, AControlWorkedMoreOftenThanTheFramesComeIsReleasedWithinTwoFrames)
{
    constexpr int Frames = 200;
    const Control southButton = *Control::Find("<Gamepad>/buttonSouth");
    struct Case {
        const char* Name;
        Control Watched;
        std::function<void(float)> Give;
        /// What the control is given in each frame, before it is let go.
        std::vector<float> EachFrame;
    };
    const std::vector<Case> cases = {
        // Just either side of the press point once the dead zone is taken off, as a trigger held half pulled gives.
        {"a half-pulled trigger",
         *Control::Find("<Gamepad>/rightTrigger"),
         [&](float value) { Give(GamepadControl::RightTrigger, value); },
         {0.52f, 0.53f, 0.52f, 0.53f, 0.52f, 0.53f, 0.52f, 0.53f}},
        {"a key tapped four times a frame",
         Control::Of(Key::F),
         [&](float value) { Give(Key::F, value); },
         {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}},
        {"an on-screen button touched four times a frame",
         southButton,
         [&](float value) { m_Devices.Drive(southButton, {value, 0.0f}); },
         {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        for (int frame = 0; frame < Frames; ++frame) {
            // All the changes go in before the frame runs, so a single frame has to take them
            // together.
            for (const float value : each.EachFrame)
                each.Give(value);
            RunFrames();
            ASSERT_TRUE(m_Devices.WasPressedThisFrame(each.Watched)) << "frame " << frame;
        }
        each.Give(0.0f);
        RunFrames(2);
        EXPECT_EQ(m_Devices.Read(each.Watched).x, 0.0f);
        EXPECT_FALSE(m_Devices.IsPressed(each.Watched));
    }
}

TEST_F(InputDevicesTest, AStickOrTriggerThatCrossesThePressPointWithinAFrameShowsWhereItEnds)
{
    const Control stick = *Control::Find("<Gamepad>/leftStick");
    const Control trigger = *Control::Find("<Gamepad>/leftTrigger");
    // Up and back to rest before any frame runs: the stick must read zero, not the peak it passed
    // through.
    Give(GamepadControl::LeftStickY, 1.0f);
    Give(GamepadControl::LeftStickY, 0.0f);
    Give(GamepadControl::LeftTrigger, 1.0f);
    Give(GamepadControl::LeftTrigger, 0.0f);
    // The right stick ends off centre, at 0.25, which shows that the last value wins and not
    // merely that sticks return to zero.
    m_Devices.Drive(*Control::Find("<Gamepad>/rightStick"), {1.0f, 0.0f});
    m_Devices.Drive(*Control::Find("<Gamepad>/rightStick"), {0.25f, 0.0f});
    RunFrames();
    EXPECT_EQ(m_Devices.Read(stick), Vec2());
    EXPECT_EQ(m_Devices.Read(trigger).x, 0.0f);
    EXPECT_EQ(m_Devices.Read(*Control::Find("<Gamepad>/rightStick")), Vec2(0.25f, 0.0f));
    EXPECT_TRUE(m_Devices.WasReleasedThisFrame(trigger)) << "its press and release are both seen";
}

} // namespace

} // namespace Quarro
