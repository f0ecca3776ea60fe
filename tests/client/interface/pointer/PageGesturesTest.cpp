/*
 * Sends touch and mouse events from the page and checks the pointer events that reach the
 * interface root. Each finger is given a slot number from 1 to 5, and every pointer keeps its own
 * last place for measuring moves.
 */
#include "engine/ui/UiElement.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;

class PageGesturesTest : public Testing::InterfaceFixture {
protected:
    PageGesturesTest()
    {
        UI::Root().IsPickable = true;
        m_Listening.push_back(
            UI::Root().OnPointerDown.Subscribe([this](auto& event) { m_Down.push_back(event.PointerId); }));
        m_Listening.push_back(UI::Root().OnPointerMove.Subscribe([this](auto& event) { m_Moves.push_back(event); }));
    }

    void Touch(const char* event, int id, float x = 0.5f) { m_Page->Emit(event, id, x, 0.25f, "pad"); }

    std::vector<int> m_Down;
    std::vector<PointerEvent> m_Moves;
    Subscriptions m_Listening;
};

TEST_F(PageGesturesTest, FiveFingersGetSlotsAndASixthCostsNoLaterOneItsOwn)
{
    for (const int id : {10, 11, 12, 13, 14, 15, 10})
        Touch("TouchStart", id);
    // The sixth finger and the repeated 10 raise nothing. The exchange also empties the list for
    // the next check.
    EXPECT_THAT(std::exchange(m_Down, {}), ElementsAre(1, 2, 3, 4, 5));

    // Fingers 15 and 99 own no slot, so ending them frees none. Ending 12 frees slot 3, which
    // finger 16 then takes.
    for (const int id : {15, 12, 99})
        Touch("TouchEnd", id);
    Touch("TouchStart", 16);
    EXPECT_THAT(m_Down, ElementsAre(3));
}

TEST_F(PageGesturesTest, AMoveIsMeasuredFromThatPointersLastPlaceInUiPixels)
{
    // A move before any touch has started is dropped, so only two moves are counted.
    Touch("TouchMove", 1);
    Touch("TouchStart", 1);
    m_Page->Emit("MouseDown", 0, 0.0f, 0.0f, "pad");
    Touch("TouchMove", 1, 0.75f);
    m_Page->Emit("MouseMove", 0, 0.5f, 0.0f, "pad");

    ASSERT_EQ(m_Moves.size(), 2u);
    // Page coordinates are fractions of 1920 by 1080: 0.75 gives 1440, and the step from 0.5 gives
    // 480.
    EXPECT_EQ(m_Moves[0].Position, Vec2(1440.0f, 270.0f));
    EXPECT_EQ(m_Moves[0].DeltaPosition, Vec2(480.0f, 0.0f));
    EXPECT_EQ(m_Moves[1].PointerType, PointerKind::Mouse);
    EXPECT_EQ(m_Moves[1].DeltaPosition, Vec2(960.0f, 0.0f));
}

} // namespace

} // namespace Quarro
