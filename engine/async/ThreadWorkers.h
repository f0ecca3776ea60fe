/*
 * Background jobs pass through one locked queue served by long-lived threads, while a loop gets
 * helpers from `std::async` that share an atomic counter with the caller, so it does not wait
 * behind queued jobs.
 */
#pragma once

#include "engine/async/Jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Quarro {

/// The same jobs on plain threads, for the thread sanitizer: it cannot see how oneTBB synchronises.
class JobSystem::Workers {
public:
    explicit Workers(int threads)
    {
        for (int index = 0; index < threads; ++index)
            m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Enqueue(std::function<void()> job)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        m_JobArrived.notify_one();
    }

    void RunRanges(std::size_t count, std::size_t batch, const std::function<void(std::size_t, std::size_t)>& range)
    {
        std::atomic<std::size_t> next = 0;
        // With `count` 10 and `batch` 4 the counter hands out 0, 4 and 8, the last range is cut to
        // 8..10, and 12 ends the loop.
        const auto takeBatches = [&] {
            for (std::size_t begin; (begin = next.fetch_add(batch)) < count;)
                range(begin, std::min(begin + batch, count));
        };

        std::vector<std::future<void>> others(std::min(m_Threads.size() - 1, count / batch));
        for (std::future<void>& other : others)
            other = std::async(std::launch::async, takeBatches);
        takeBatches();
        for (std::future<void>& other : others)
            other.get();
    }

private:
    void Serve(const std::stop_token& stop)
    {
        std::unique_lock lock(m_Mutex);
        // After a stop request this still returns true while jobs are queued, so the queue is
        // drained before the thread ends.
        while (m_JobArrived.wait(lock, stop, [this] { return !m_Jobs.empty(); })) {
            const std::function<void()> job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_JobArrived;
    std::deque<std::function<void()>> m_Jobs;
    // Declared last, so that the threads are stopped and joined before the queue and mutex they
    // use are destroyed.
    std::vector<std::jthread> m_Threads;
};

} // namespace Quarro
