#pragma once

#include "engine/http/Transfer.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Quarro {

/// Drives all transfers side by side. Those that are still running when it ends are abandoned.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;

    /// From any thread.
    void Add(std::unique_ptr<Transfer> transfer);

private:
    void Run(const std::stop_token& stop);
    void StartNew();
    void FinishCompleted();
    void EndOverdue();
    std::unique_ptr<Transfer> Withdraw(CURL* handle);

    CURLM* m_Multi = nullptr;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Transfer>> m_New; ///< Under the mutex.
    std::map<CURL*, std::unique_ptr<Transfer>> m_Running;
    std::jthread m_Thread;
};

} // namespace Quarro
