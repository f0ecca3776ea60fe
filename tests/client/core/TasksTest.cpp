/*
 * Covers work that runs beside the frame loop: timers, background jobs, repeating tasks and the
 * log file. Timers advance only when the test ticks them, so their results are exact. Jobs and
 * tasks run on other threads, so those tests wait for callbacks or semaphore permits and not for a
 * fixed time.
 */
#include "client/core/BuildLogs.h"
#include "client/core/tasks/Intervals.h"
#include "client/core/tasks/LoadingThread.h"
#include "client/core/tasks/TaskInvoker.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <semaphore>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;

class Timers : public RuntimeFixture {
protected:
    void Tick(float seconds)
    {
        // The frame comes first because it sets the time that Update then hands to the timers.
        RunFrames(1, seconds);
        Intervals::Update();
    }

    Intervals m_Intervals;
    std::string m_Calls;
};

TEST_F(Timers, FireOncePerFrameAndDropTheOvershoot)
{
    std::vector<int> frames;
    // 17 frames of 0.3 s make 5.1 s, and the extra 0.1 s is dropped. Were it carried over, the
    // third call would be due at 15 s, in frame 50 and not 51. The frame of 60 s likewise brings
    // one call, not twelve.
    const ScopedInterval timer(5.0f, [&] { frames.push_back(static_cast<int>(Time::Frame())); });
    for (int frame = 0; frame < 51; ++frame)
        Tick(0.3f);
    Tick(60.0f);
    EXPECT_THAT(frames, ElementsAre(17, 34, 51, 52));
}

TEST_F(Timers, SurviveFailuresAndChangesDuringTheWalk)
{
    Handle<IntervalEvent> once;
    Handle<IntervalEvent> victim;
    Intervals::Create(1.0f, [] { throw std::runtime_error("broken timer"); });
    // Captured by reference, because both handles get their values only after this lambda is made
    // or later. It removes itself in mid-call, and a victim that is due in the same walk but comes
    // later in it.
    once = Intervals::Create(1.0f, [&] {
        Intervals::Remove(once);
        Intervals::Remove(victim);
        Intervals::Create(1.0f, [&] { m_Calls += "new "; });
        m_Calls += "once ";
    });
    Intervals::Create(1.0f, [&] { m_Calls += "neighbour "; });
    victim = Intervals::Create(1.0f, [&] { m_Calls += "victim "; });

    Tick(1.0f);
    // Only 0.5 s follows the tick that made the new timer, so its 1 s must include the frame in
    // which it was created. The neighbour started again at zero and stays quiet.
    Tick(0.5f);
    EXPECT_EQ(m_Calls, "once neighbour new ");
    EXPECT_THAT(m_Log.Failures(), ElementsAre("broken timer"));
    EXPECT_FALSE(once);
}

using BackgroundWork = RuntimeFixture;

TEST_F(BackgroundWork, JobsReportOnTheMainThreadInOrder)
{
    SceneObject& object = SceneObject::Create("Loading Thread");
    object.AddComponent<LoadingThread>();

    std::vector<std::string> calls;
    const auto job = [&](std::function<int()> action) {
        LoadingThread::RegisterJob<int>({
            .action = std::move(action),
            .callbackSuccess = [&](int value) { calls.push_back(fmt::format("success {}", value)); },
            .callbackError = [&](std::exception_ptr failure) { calls.push_back(Log::Describe(failure)); },
            .callbackFinish = [&](int value) { calls.push_back(fmt::format("finish {}", value)); },
        });
    };
    // A job without an action calls nothing back, so the loop below waits for four calls from the
    // other two jobs. The one that throws still finishes, with the default value 0.
    job(nullptr);
    job([] { return 7; });
    job([]() -> int { throw std::runtime_error("broken job"); });

    while (calls.size() < 4)
        RunFrames();
    object.SetActive(false);
    EXPECT_THAT(calls, ElementsAre("success 7", "finish 7", "broken job", "finish 0"));
    EXPECT_EQ(m_Log.Count("Stopped loading thread in"), 1);
}

TEST_F(BackgroundWork, StoppingOneTaskLeavesTheOtherRunning)
{
    std::atomic<int> stoppedCalls = 0;
    std::counting_semaphore<> otherCalls(0);
    const TaskInvoker invoker;
    const auto awaitOtherCalls = [&](int count) {
        // Permits left from earlier calls are used up first, so that the wait counts only calls
        // made from now on.
        while (otherCalls.try_acquire()) {
        }
        while (count-- > 0)
            otherCalls.acquire();
    };

    const int stopped = TaskInvoker::StartTask(0, [&] { ++stoppedCalls; });
    TaskInvoker::StartTask(1, [&] { otherCalls.release(); });
    awaitOtherCalls(3);
    TaskInvoker::StopTask(stopped);
    // Two more calls of the other task give a call of the stopped one that was already under way
    // time to end before the count is read.
    awaitOtherCalls(2);

    const int callsAtStop = stoppedCalls;
    awaitOtherCalls(5);
    EXPECT_GT(callsAtStop, 0);
    EXPECT_EQ(stoppedCalls, callsAtStop);
}

using LogFile = RuntimeFixture;

TEST_F(LogFile, KeepsTheLastTwoRuns)
{
    const TemporaryFolder folder;
    // Clearing the scene ends a run by destroying its BuildLogs. The next run's start turns Latest
    // into Previous, so by the third the first is gone.
    for (const int run : {1, 2, 3}) {
        SceneObject::Create("Logs").AddComponent<BuildLogs>(folder / "Logs");
        Log::Warning("run {}", run);
        Scene::Get().Clear();
    }

    const std::string stamp = R"(\[Warning\] \[[01][0-9]/[0-3][0-9]/[0-9]{4} [0-2][0-9]:[0-9]{2}:[0-9]{2}\] )";
    EXPECT_THAT(Files::Read(folder / "Logs/Previous.txt"), testing::MatchesRegex(stamp + "run 2\n\n"));
    EXPECT_THAT(Files::Read(folder / "Logs/Latest.txt"), testing::MatchesRegex(stamp + "run 3\n\n"));
}

} // namespace
} // namespace Quarro::Testing
