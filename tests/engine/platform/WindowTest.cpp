/*
 * Checks how a window reports input and opens without a display. Mouse events are injected,
 * PollEvents runs, and a subscriber's list of touches is compared with the expected one. The
 * second test reads back the size of an offscreen window.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

TEST(WindowTest, AsAFingerTheMouseTouchesOnlyWhileItsLeftButtonIsDown)
{
    Window window({.MouseIsFinger = true});
    std::vector<std::pair<TouchPhase, float>> touches;
    const Subscription listening = window.OnEvent.Subscribe([&](const DeviceEvent& event) {
        ASSERT_TRUE(std::holds_alternative<TouchEvent>(event));
        touches.emplace_back(std::get<TouchEvent>(event).Phase, std::get<TouchEvent>(event).Position.x);
    });

    // The x of an event is its place in the sequence, so the list tells which events became
    // touches. Events 1, 2 and 6 must leave no trace, as the left button is up at those moments.
    window.Inject(MouseMoveEvent{{1.0f, 0.0f}});
    window.Inject(MouseButtonEvent{MouseButton::Right, true, {2.0f, 0.0f}});
    window.Inject(MouseButtonEvent{MouseButton::Left, true, {3.0f, 0.0f}});
    window.Inject(MouseMoveEvent{{4.0f, 0.0f}});
    window.Inject(MouseButtonEvent{MouseButton::Left, false, {5.0f, 0.0f}});
    window.Inject(MouseMoveEvent{{6.0f, 0.0f}});
    window.PollEvents();

    using testing::Pair;
    EXPECT_THAT(touches, testing::ElementsAre(Pair(TouchPhase::Start, 3.0f), Pair(TouchPhase::Move, 4.0f),
                                              Pair(TouchPhase::End, 5.0f)));
}

TEST(WindowTest, OpensWithoutADisplayAtTheSizeAskedFor)
{
    const Window window({.Mode = WindowMode::Offscreen, .Width = 640, .Height = 360});
    EXPECT_TRUE(window.HasGraphics());
    EXPECT_EQ(window.Size(), Vec2(640.0f, 360.0f));
}

} // namespace

} // namespace Quarro
