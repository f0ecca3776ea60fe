#pragma once

#include "engine/async/Jobs.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>

namespace Quarro {

/// Two arenas, so that a frame that helps with its own loop never picks up a long background job.
class JobSystem::Workers {
public:
    explicit Workers(int threads)
        : m_Frame(threads, 1, tbb::task_arena::priority::high), m_Background(std::max(1, threads / 2), 0)
    {}

    void Enqueue(std::function<void()> job) { m_Background.enqueue(std::move(job)); }

    void RunRanges(std::size_t count, std::size_t batch, const std::function<void(std::size_t, std::size_t)>& range)
    {
        using Range = tbb::blocked_range<std::size_t>;
        m_Frame.execute([&] {
            tbb::parallel_for(Range(0, count, batch), [&](const Range& part) { range(part.begin(), part.end()); });
        });
    }

private:
    tbb::task_arena m_Frame;
    tbb::task_arena m_Background;
};

} // namespace Quarro
