/*
 * Checks the move gizmo with both standalone and touch input. The fixture starts the gizmo on a
 * crate ahead of the camera and draws its buttons, which follow the projected ends of the axis
 * lines. The page's editor panel is driven alongside: actions come in from it as events, while
 * mode changes go out to it as scripts.
 */
#include "client/interface/gizmo/EditObjectControls.h"

#include "engine/render/LineRenderer.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;

class EditObjectControlsTest : public Testing::InterfaceFixture, public testing::WithParamInterface<ForceInputType> {
protected:
    EditObjectControlsTest() : InterfaceFixture(GetParam())
    {
        m_Edited.SetPosition({0.0f, 0.0f, 10.0f});
        // Cleared before Start, so the script that opens the panel is the first one recorded.
        m_Page->Scripts.clear();
        m_Gizmo.Start(m_Edited, false, "move");
        m_Gizmo.DrawControlButtons();
    }

    SceneObject& m_Edited = SceneObject::Create("Crate");
    EditObjectControls m_Gizmo;
};

TEST_P(EditObjectControlsTest, AButtonHangsFromTheEndOfItsAxisUnlessThatIsBehindTheCamera)
{
    const bool isTouch = GetParam() == ForceInputType::Virtual;
    const LineRenderer& line = m_Gizmo.Axis.at(AxisType::Y).Line();
    EXPECT_FLOAT_EQ(line.To.y, isTouch ? 2.55f : 1.5f);
    EXPECT_FLOAT_EQ(line.Width, 0.03f);

    const EditObjectControlButton& button = m_Gizmo.ControlButtons.at(ControlType::Y);
    // The label differs from the axis name: the scene's Y axis is shown to the player as Z.
    EXPECT_EQ(button.Label().Text(), "Z");
    EXPECT_EQ(button.Label().Size(), Vec2(isTouch ? 90.0f : 60.0f));
    const Vec2 end = m_Camera.WorldToScreenPoint(m_Edited.TransformPoint(line.To));
    // A point 20 below the axis end is on the button and one 5 above it is not, so the end lies
    // near the button's top edge.
    EXPECT_TRUE(button.IsPointerOver(end - Vec2(0.0f, 20.0f)));
    EXPECT_FALSE(button.IsPointerOver(end + Vec2(0.0f, 5.0f)));

    m_Edited.SetPosition({0.0f, 0.0f, -10.0f});
    // The buttons are placed when drawn, so the move behind the camera is followed by another
    // draw.
    m_Gizmo.DrawControlButtons();
    EXPECT_FALSE(button.IsVisible());
}

TEST_P(EditObjectControlsTest, ThePanelIsOpenAndHeardOnlyBetweenStartAndDestroy)
{
    std::vector<std::string> actions;
    const Subscription listening = m_Gizmo.OnAction.Subscribe([&](auto& action) { actions.push_back(action); });
    m_Page->Emit("ObjectEditor", "rotate");
    // This goes to the page only; the single recorded action is the one the page emitted.
    m_Gizmo.SetMoveMode("rotate");
    m_Gizmo.Destroy();
    // Destroying twice must be harmless: one closing script is expected, and the later save goes
    // unheard.
    m_Gizmo.Destroy();
    m_Page->Emit("ObjectEditor", "save");
    RunFrames();

    EXPECT_THAT(actions, ElementsAre("rotate"));
    EXPECT_THAT(m_Page->Scripts, ElementsAre("window.openInterface('ObjectEditor', [false, 'move']);",
                                             "window.interface('ObjectEditor').setActive('rotate')",
                                             "window.closeInterface('ObjectEditor');"));
    EXPECT_TRUE(m_Edited.Children().empty());
    EXPECT_THROW(UI::Root().Descendant("Gizmo X"), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(, EditObjectControlsTest,
                         testing::Values(ForceInputType::Standalone, ForceInputType::Virtual));

} // namespace

} // namespace Quarro
