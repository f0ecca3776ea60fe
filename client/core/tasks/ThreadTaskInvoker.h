/*
 * Declares a timer plugin whose callers and thread share a map of due times under one mutex.
 */
#pragma once

#include "client/core/tasks/ITaskInvokerPlugin.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Quarro {

/// Serves every task from one timer thread, which is joined when this dies.
class ThreadTaskInvoker final : public ITaskInvokerPlugin {
public:
    int StartTask(int timeStep) override;
    void StopTask(int taskID) override;

private:
    struct Timer {
        std::chrono::milliseconds Step;
        std::chrono::steady_clock::time_point Due;
    };

    void Run(const std::stop_token& stop);
    void InvokeHandler(int taskID) const;

    std::mutex m_Mutex;
    // The _any variant is needed for waits that take a stop token.
    std::condition_variable_any m_TaskStarted;
    std::map<int, Timer> m_Timers;
    int m_LastID = 0;
    // Declared last, so that it starts after the members it uses are built and is joined before
    // they are destroyed.
    std::jthread m_Thread{[this](const std::stop_token& stop) { Run(stop); }};
};

} // namespace Quarro
