/*
 * Clicks the middle of the screen twice over a panel that fills the interface, first pickable and
 * then not, and reads from the window whether the cursor stayed free or was hidden and locked.
 */
#include "client/interface/ui/UI.h"

#include "client/core/input/Cursor.h"
#include "engine/ui/UiElement.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace Quarro {

namespace {

class UITest : public Testing::InterfaceFixture {
protected:
    /// Frees the cursor, and clicks in the middle of the screen.
    void ClickWithCursorFree()
    {
        Cursor::ChangeVisible(true, CursorLock::None);
        m_Window.Inject(MouseMoveEvent{.Position = Vec2(Renderer::ScreenSize()) * 0.5f});
        m_Window.Inject(MouseButtonEvent{.Button = MouseButton::Left, .Pressed = true});
        RunFrames();
        // The release comes a frame after the press, so the click is spread over two frames.
        m_Window.Inject(MouseButtonEvent{.Button = MouseButton::Left, .Pressed = false});
        RunFrames();
    }
};

TEST_F(UITest, AClickOnTheLayerLeavesTheCursorFreeAndOneBesideItTakesIt)
{
    DeviceInput::Get().SetDisableCursor(true);
    UiElement& panel = UI::Root().AddChild("Panel");
    panel.SetWidth(UiLength::Percent(100.0f));
    panel.SetHeight(UiLength::Percent(100.0f));

    panel.IsPickable = true;
    ClickWithCursorFree();
    EXPECT_TRUE(m_Window.IsCursorVisible());

    // The panel still covers the screen, so its pickability is what makes this click differ.
    panel.IsPickable = false;
    ClickWithCursorFree();
    EXPECT_FALSE(m_Window.IsCursorVisible());
    EXPECT_EQ(m_Window.GetCursorLock(), CursorLock::Locked);
}

} // namespace

} // namespace Quarro
