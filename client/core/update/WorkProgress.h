#pragma once

#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace Quarro {

/// What a long job and the main thread tell each other while it runs.
class WorkProgress {
public:
    int Percent() const { return m_Percent; }
    void Report(std::size_t done, std::size_t total) { m_Percent = static_cast<int>(done * 100 / total); }
    void Restart() { m_Percent = 0; }

    void Cancel() { m_IsCancelled = true; }

    void ThrowIfCancelled() const
    {
        if (m_IsCancelled)
            throw std::runtime_error("The work was cancelled");
    }

private:
    std::atomic<int> m_Percent = 0;
    std::atomic<bool> m_IsCancelled = false;
};

} // namespace Quarro
