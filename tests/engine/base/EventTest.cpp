/*
 * Checks that an event withstands what its handlers do while it is being raised: subscribing,
 * unsubscribing, destroying the event or throwing.
 */
#include "engine/base/Event.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

TEST(Event, SurvivesChangesDuringARaise)
{
    Event<> event;
    std::string calls;
    Subscription first, second, third, newcomer;
    // The first raise notes 1 and 3, as the second handler is dropped before its turn and the
    // newcomer has to wait. The next raise notes 3 and n. The handler also goes on using its
    // captures after dropping itself.
    first = event.Subscribe([&] {
        first.Reset();
        second.Reset();
        newcomer = event.Subscribe([&] { calls += 'n'; });
        calls += '1';
    });
    second = event.Subscribe([&] { calls += '2'; });
    third = event.Subscribe([&] { calls += '3'; });

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "133n");
}

TEST(Event, MayBeDestroyedByItsOwnHandler)
{
    auto event = std::make_unique<Event<>>();
    // Raise is still running when the event goes, so it must stop there without touching the event
    // or the second handler.
    const Subscription first = event->Subscribe([&] { event.reset(); });
    const Subscription second = event->Subscribe([] { ADD_FAILURE() << "The event is gone"; });
    event->Raise();
    EXPECT_FALSE(second);
}

TEST(Event, AFailingHandlerCostsOnlyItselfUnlessUnguarded)
{
    const LogCapture log;
    Event<int> event;
    int sum = 0;
    const Subscription failing = event.Subscribe([](int) { throw std::runtime_error("broken"); });
    const Subscription adding = event.Subscribe([&](int value) { sum += value; });

    event.Raise(1);
    // Unguarded, the exception leaves at the first handler, so the 10 is not added and the sum
    // stays 1.
    EXPECT_THROW(event.RaiseUnguarded(10), std::runtime_error);
    EXPECT_EQ(sum, 1);
    EXPECT_THAT(log.Failures(), testing::ElementsAre("broken"));
}

} // namespace
} // namespace Quarro::Testing
