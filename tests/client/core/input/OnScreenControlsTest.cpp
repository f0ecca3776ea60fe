/*
 * Plays the web page's part by emitting its events, and checks how on-screen controls reach the
 * game. Controls named by a device path drive the same actions as real devices, so a frame must
 * run before they are read. Named controls go to the DeviceInput facade and can be read at once.
 */
#include "client/core/loading/Loader.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

namespace Quarro {

namespace {

constexpr const char* Stick = "<Gamepad>/leftStick";
constexpr const char* Space = "<Keyboard>/space";

class OnScreenControlsTest : public Testing::InterfaceFixture {
protected:
    OnScreenControlsTest() : InterfaceFixture(ForceInputType::Virtual) {}

    Vec2 MovementNextFrame()
    {
        RunFrames();
        return {m_Controls.Main().MoveX().ReadFloat(), m_Controls.OnFoot().MoveY().ReadFloat()};
    }

    bool SprintsNextFrame()
    {
        RunFrames();
        return m_Controls.OnFoot().Sprint().IsPressed();
    }
};

TEST_F(OnScreenControlsTest, AStickMovesThePlayerByTwiceWhatThePageSendsAndOutlastsThePage)
{
    // The stick is made before the page finishes loading and must survive that.
    m_Page->Emit("OnScreenJoystickCreate", Stick);
    m_Page->FinishLoading();
    // Twice (0.25, -0.5) is (0.5, -1). The single value sent next means nothing to a stick, and
    // the huge move below is limited to 1.
    m_Page->Emit("OnScreenControlTouchMove", Stick, 0.25f, -0.5f);
    m_Page->Emit("OnScreenControlSetValue", Stick, 1.0f);
    EXPECT_EQ(MovementNextFrame(), Vec2(0.5f, -1.0f));
    m_Page->Emit("OnScreenControlTouchMove", Stick, 1e30f, 0.0f);
    EXPECT_EQ(MovementNextFrame(), Vec2(1.0f, 0.0f));
    m_Page->Emit("OnScreenControlTouchEnd", Stick);
    EXPECT_EQ(MovementNextFrame(), Vec2());
}

TEST_F(OnScreenControlsTest, AButtonStaysAButtonAndLetsGoWhenItIsRemoved)
{
    m_Page->Emit("OnScreenButtonCreate", Space);
    // The path already belongs to a button, so this makes no stick of it, and the empty move below
    // does not let it go.
    m_Page->Emit("OnScreenJoystickCreate", Space);
    m_Page->Emit("OnScreenControlTouchStart", Space);
    m_Page->Emit("OnScreenControlTouchMove", Space, 0.0f, 0.0f);
    EXPECT_TRUE(SprintsNextFrame());

    m_Page->Emit("OnScreenControlRemove", Space);
    // A touch on a control that was removed is ignored without a logged failure.
    m_Page->Emit("OnScreenControlTouchStart", Space);
    EXPECT_FALSE(SprintsNextFrame());
    EXPECT_TRUE(m_Log.Failures().empty());
}

TEST_F(OnScreenControlsTest, APadTurnsTheCameraForOneFrame)
{
    m_Page->Emit("OnScreenTouchPadCreate", "<Mouse>/delta");
    // The moves add up to 5 in x and are doubled to 10, which over 0.02 s and at a scale of 0.1
    // gives 50. Without new moves the next frame reads zero.
    m_Page->Emit("OnScreenControlTouchMove", "<Mouse>/delta", 2.0f, 1.0f);
    m_Page->Emit("OnScreenControlTouchMove", "<Mouse>/delta", 3.0f, 0.0f);
    RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(m_Controls.Main().Look().ReadVector().x, 50.0f);
    RunFrames();
    EXPECT_EQ(m_Controls.Main().Look().ReadVector(), Vec2());
}

TEST_F(OnScreenControlsTest, NamedControlsReachTheFacadeOnceLoadingHasFinished)
{
    // Raised by hand, since no loader runs here; the named controls are used only after it. Their
    // stick passes on 0.5 as sent, without doubling.
    Loader::OnLoadingFinished.Raise();
    m_Page->Emit("CreateVirtualButton", "Crouch");
    m_Page->Emit("VirtualControlTouchStart", "Crouch");
    m_Page->Emit("VirtualControlTouchStart", "Joystick");
    m_Page->Emit("VirtualControlMove", "Joystick", 0.5f, 0.0f);
    EXPECT_TRUE(DeviceInput::Get().GetButton("Crouch"));
    EXPECT_EQ(DeviceInput::Get().GetAxis("Horizontal"), 0.5f);
}

} // namespace

} // namespace Quarro
