#pragma once

#include "engine/async/Future.h"
#include "engine/base/Service.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace Quarro {

/// The worker threads. Its end waits for every job.
class JobSystem : public Service<JobSystem> {
public:
    /// `threads` counts the caller of `ParallelFor`; 0 means one for each core.
    explicit JobSystem(int threads = 0);
    ~JobSystem();

    int Threads() const { return m_Threads; }

    /// `job` must not throw.
    void Enqueue(std::function<void()> job);
    void RunRanges(std::size_t count, std::size_t batch, const std::function<void(std::size_t, std::size_t)>& range);

    /// Blocks until no job is queued or running.
    void WaitForAll();

private:
    class Workers;

    int m_Threads;
    std::atomic<int> m_UnfinishedJobs = 0;
    std::unique_ptr<Workers> m_Workers;
};

namespace Jobs {

/// Runs `work` in the background. Nothing stops it once started, so it should own what it touches.
template <class Work>
Future<std::invoke_result_t<Work&>> Run(Work work)
{
    Promise<std::invoke_result_t<Work&>> promise;
    auto future = promise.GetFuture();
    JobSystem::Get().Enqueue([promise = std::move(promise), held = std::make_shared<Work>(std::move(work))] {
        promise.SetOutcomeOf(*held);
    });
    return future;
}

/// Calls `body(index)` for every index below `count`, about `batch` to a job, and returns when all are done. The caller
/// works too, and never waits behind background jobs. A failure reaches the caller.
template <class Body>
void ParallelFor(std::size_t count, std::size_t batch, Body&& body)
{
    JobSystem::Get().RunRanges(count, batch, [&body](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            body(index);
    });
}

} // namespace Jobs
} // namespace Quarro
