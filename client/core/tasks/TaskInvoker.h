#pragma once

#include "client/core/tasks/ITaskInvokerPlugin.h"
#include "engine/base/Service.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Quarro {

/// Calls back at a steady rate from outside the frame loop, on a thread that is made for the first task.
class TaskInvoker : public Service<TaskInvoker> {
public:
    /// `timeStep` is in milliseconds. Gives the task's id.
    static int StartTask(int timeStep, std::function<void()> onInvoke);
    /// An id that is not running is ignored. A call that is under way still finishes.
    static void StopTask(int taskID);

private:
    struct Task {
        int TaskID = 0;
        std::function<void()> OnInvoke;
    };

    void OnInvoked(int taskID);

    std::mutex m_Mutex;
    std::vector<Task> m_RunningTasks;
    std::unique_ptr<ITaskInvokerPlugin> m_TaskInvokerPlugin;
};

} // namespace Quarro
