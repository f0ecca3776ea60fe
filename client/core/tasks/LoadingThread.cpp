/*
 * Passes jobs between two threads through two queues under one mutex. Enqueue fills Jobs, the
 * worker runs each action and moves the job to ProcessedJobs, and OnUpdate empties that queue and
 * runs the callbacks. The exit flag is looked at between jobs, so an action that has begun is
 * never interrupted.
 */
#include "client/core/tasks/LoadingThread.h"

#include "client/core/helpers/F.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Quarro {
namespace {

using UntypedJob = LoadingThread::Job<std::any>;

constexpr std::chrono::milliseconds ExitPatience{7000};

template <class Callback, class Argument>
void CallIfSet(const Callback& callback, const Argument& argument)
{
    if (callback)
        F::RunExceptionSafe([&] { callback(argument); });
}

void Deliver(const UntypedJob& job)
{
    if (job.exception) {
        CallIfSet(job.callbackError, job.exception);
        Log::Exception(job.exception);
    } else {
        CallIfSet(job.callbackSuccess, job.result);
    }
    // After a failure the result is still empty, and the wrapper made by Untyped turns that into a
    // default value.
    CallIfSet(job.callbackFinish, job.result);
}

} // namespace

struct LoadingThread::Queues {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<UntypedJob> Jobs;
    std::deque<UntypedJob> ProcessedJobs;
    bool ShouldExit = false;

    void Work()
    {
        std::unique_lock lock(Mutex);
        while (true) {
            // The condition is tested before sleeping, so a job queued before the worker got here
            // is not missed.
            Changed.wait(lock, [this] { return ShouldExit || !Jobs.empty(); });
            if (ShouldExit)
                return;

            UntypedJob job = std::move(Jobs.front());
            Jobs.pop_front();
            // Unlocked while the action runs, or Enqueue and OnUpdate would block the main thread
            // for as long as a job takes.
            lock.unlock();
            try {
                job.result = job.action();
            } catch (...) {
                // Kept with the job for Deliver. If it left the loop, the worker would end and the
                // later jobs would never run.
                job.exception = std::current_exception();
            }
            lock.lock();
            ProcessedJobs.push_back(std::move(job));
        }
    }

    std::deque<UntypedJob> TakeProcessed()
    {
        const std::scoped_lock lock(Mutex);
        // Taking the whole queue at once lets the callbacks run without the lock, so they may
        // register further jobs.
        return std::exchange(ProcessedJobs, {});
    }
};

LoadingThread::LoadingThread() : m_Queues(std::make_shared<Queues>()) {}

void LoadingThread::TellThreadToExit()
{
    Queues& queues = *Get().m_Queues;
    const std::scoped_lock lock(queues.Mutex);
    queues.ShouldExit = true;
    queues.Changed.notify_one();
}

bool LoadingThread::ShouldThreadExit()
{
    Queues& queues = *Get().m_Queues;
    const std::scoped_lock lock(queues.Mutex);
    return queues.ShouldExit;
}

void LoadingThread::Enqueue(Job<std::any> job)
{
    const std::scoped_lock lock(m_Queues->Mutex);
    m_Queues->Jobs.push_back(std::move(job));
    m_Queues->Changed.notify_one();
}

void LoadingThread::OnStart()
{
    // The packaged task supplies a future that can be waited on with a time limit, which joining a
    // thread cannot. The lambda holds its own reference to the queues.
    std::packaged_task<void()> work([queues = m_Queues] { queues->Work(); });
    m_ThreadEnded = work.get_future();
    m_Thread = std::thread(std::move(work));
}

void LoadingThread::OnUpdate()
{
    for (const UntypedJob& job : m_Queues->TakeProcessed())
        Deliver(job);
}

void LoadingThread::OnDisable()
{
    if (!m_Thread.joinable())
        return;

    const auto start = std::chrono::steady_clock::now();
    TellThreadToExit();
    if (m_ThreadEnded.wait_for(ExitPatience) == std::future_status::timeout) {
        // A std::thread that is still joinable when destroyed terminates the program, so a worker
        // stuck in a long action is let go.
        m_Thread.detach();
        Log::Error("Failed to stop loading thread");
        return;
    }

    m_Thread.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Log::Info("Stopped loading thread in {} ms",
              std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace Quarro
