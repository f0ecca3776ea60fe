/*
 * Counts background jobs in and out so that the destructor can wait for them, while loops bypass
 * the count and run either on the caller alone or through the workers.
 */
#include "engine/async/Jobs.h"

#if __has_feature(thread_sanitizer)
#include "engine/async/ThreadWorkers.h"
#else
#include "engine/async/TbbWorkers.h"
#endif

#include <algorithm>
#include <thread>

namespace Quarro {

JobSystem::JobSystem(int threads)
    : m_Threads(threads > 0 ? threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))),
      m_Workers(std::make_unique<Workers>(m_Threads))
{}

JobSystem::~JobSystem()
{
    WaitForAll();
}

void JobSystem::Enqueue(std::function<void()> job)
{
    // Counted before it is queued, or `WaitForAll` could see zero while the job is already
    // waiting.
    ++m_UnfinishedJobs;
    m_Workers->Enqueue([this, held = std::make_shared<std::function<void()>>(std::move(job))] {
        // What the job owns is gone by the time it counts as finished.
        std::exchange(*held, nullptr)();
        --m_UnfinishedJobs;
    });
}

void JobSystem::RunRanges(std::size_t count, std::size_t batch,
                          const std::function<void(std::size_t, std::size_t)>& range)
{
    batch = std::max<std::size_t>(batch, 1);
    // A batch of 0 has become 1 by now; a count of 0 still calls `range` once, with (0, 0).
    if (count <= batch || m_Threads == 1)
        range(0, count);
    else
        m_Workers->RunRanges(count, batch, range);
}

void JobSystem::WaitForAll()
{
    while (m_UnfinishedJobs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

} // namespace Quarro
