/*
 * Runs coroutines frame by frame and checks when they resume, how they stop and where their
 * failures and results go. The routines leave marks in one shared string, so its text shows both
 * which of them ran on and in what order. Starting them in the fixture's scope keeps them alive
 * between frames.
 */
#include "engine/async/Jobs.h"
#include "engine/async/RoutineScope.h"
#include "engine/async/Wait.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;

class Routines : public RuntimeFixture {
protected:
    Routine NoteAfter(float seconds, char letter, std::stop_token stop = {})
    {
        // The wait gives false when the stop token ended it early, which is noted as a dash.
        const bool ranItsCourse = co_await Wait::Seconds(seconds, stop);
        m_Notes += ranItsCourse ? letter : '-';
    }

    Task<int> FailLater()
    {
        // Waiting first makes the failure come in a later frame, when the caller is already
        // suspended.
        co_await Wait::NextFrame();
        throw std::runtime_error("late failure");
    }

    Routine CatchFailure()
    {
        try {
            co_await FailLater();
        } catch (const std::runtime_error&) {
            m_Notes += "caught";
        }
    }

    Routine StopOwnScope(std::shared_ptr<int> held)
    {
        co_await Wait::NextFrame();
        // This drops the chain that the running routine belongs to. Its frame must outlast the
        // call, as the next line still reads from it.
        m_Scope.StopAll();
        m_Notes += std::to_string(*held);
        co_await Wait::NextFrame();
        m_Notes += " resumed";
    }

    Routine AwaitThenNote(Routine inner)
    {
        co_await std::move(inner);
        m_Notes += " outer";
    }

    Routine NoteResult(Future<int> future) { m_Notes += std::to_string(co_await future); }

    std::string m_Notes;
    RoutineScope m_Scope;
};

TEST_F(Routines, ResumeInTheOrderTheyBeganToWait)
{
    m_Scope.Start(NoteAfter(0.5f, 'a'));
    m_Scope.Start(NoteAfter(0.1f, 'b'));
    m_Scope.Start(NoteAfter(0.3f, 'c'));
    RunFrames(1, 0.2f);
    m_Scope.Start(NoteAfter(0.0f, 'd'));
    // The first frame reached only b. This one brings the time to 0.52 s, when a, c and d are all
    // due; they resume as they began, not by the time they were due.
    RunFrames(1, 0.32f);

    EXPECT_EQ(m_Notes, "bacd");
    EXPECT_TRUE(m_Scope.IsIdle());
}

TEST_F(Routines, AStoppedWaitSaysSoAndADroppedOneNeverResumes)
{
    std::stop_source stop;
    m_Scope.Start(NoteAfter(10.0f, 'a', stop.get_token()));
    // The temporary scope ends with this statement and takes its routine along, so no b is noted.
    RoutineScope().Start(NoteAfter(0.0f, 'b'));
    stop.request_stop();
    RunFrames(3);

    EXPECT_EQ(m_Notes, "-");
}

TEST_F(Routines, AFailureReachesWhoeverAwaitsAndElseTheLog)
{
    m_Scope.Start(CatchFailure());
    RunFrames();
    EXPECT_EQ(m_Notes, "caught");
    EXPECT_THAT(m_Log.Failures(), ElementsAre());

    m_Scope.Start(FailLater());
    RunFrames();
    EXPECT_THAT(m_Log.Failures(), ElementsAre("late failure"));
}

TEST_F(Routines, OneThatDropsItsOwnChainRunsOnlyToItsNextWait)
{
    const auto held = std::make_shared<int>(7);
    m_Scope.Start(AwaitThenNote(StopOwnScope(held)));
    RunFrames(3);

    EXPECT_EQ(m_Notes, "7");
    // The count shows that the dropped frames were destroyed and gave up their copies of the
    // pointer.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, ShareTheResultOfAJob)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    // The job gives 4 only away from the main thread, so "44" shows where it ran and that both
    // waiting routines got its result.
    const Future<int> job = Jobs::Run([mainThread] { return std::this_thread::get_id() == mainThread ? 0 : 4; });
    m_Scope.Start(NoteResult(job));
    m_Scope.Start(NoteResult(job));
    m_Scope.Start(NoteResult(Jobs::Run([]() -> int { throw std::runtime_error("job failed"); })));

    ASSERT_TRUE(RunUntil([&] { return m_Scope.IsIdle(); }));
    EXPECT_EQ(m_Notes, "44");
    EXPECT_THAT(m_Log.Failures(), ElementsAre("job failed"));
}

TEST_F(Routines, AParallelLoopVisitsEveryIndexOnce)
{
    // Indices write to separate elements and need no lock. As 1003 is 62 times 16 and 11 more, the
    // loop cannot divide evenly.
    std::vector<int> visits(1003);
    Jobs::ParallelFor(visits.size(), 16, [&](std::size_t index) { ++visits[index]; });
    EXPECT_THAT(visits, testing::Each(1));
}

} // namespace
} // namespace Quarro::Testing
