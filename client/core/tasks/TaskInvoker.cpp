/*
 * Pairs each task id with its callback and leaves the timing to a plugin made on the first start.
 * The plugin's thread comes in through OnInvoked, so one mutex guards the list.
 */
#include "client/core/tasks/TaskInvoker.h"

#include "client/core/tasks/ThreadTaskInvoker.h"

#include <algorithm>

namespace Quarro {

int TaskInvoker::StartTask(int timeStep, std::function<void()> onInvoke)
{
    TaskInvoker& self = Get();
    const std::scoped_lock lock(self.m_Mutex);
    if (!self.m_TaskInvokerPlugin) {
        self.m_TaskInvokerPlugin = std::make_unique<ThreadTaskInvoker>();
        self.m_TaskInvokerPlugin->OnInvoke = [&self](int taskID) { self.OnInvoked(taskID); };
    }

    // The lock is held until the task is listed, so a first step that comes at once waits in
    // OnInvoked instead of finding no entry.
    const int taskID = self.m_TaskInvokerPlugin->StartTask(timeStep);
    self.m_RunningTasks.push_back({taskID, std::move(onInvoke)});
    return taskID;
}

void TaskInvoker::StopTask(int taskID)
{
    TaskInvoker* self = Find();
    if (!self)
        return;

    const std::scoped_lock lock(self->m_Mutex);
    if (std::erase_if(self->m_RunningTasks, [taskID](const Task& task) { return task.TaskID == taskID; }) > 0)
        self->m_TaskInvokerPlugin->StopTask(taskID);
}

void TaskInvoker::OnInvoked(int taskID)
{
    // Copied under the lock and called after it, so that a callback can start or stop tasks, even
    // its own, without deadlock.
    std::function<void()> callback;
    {
        const std::scoped_lock lock(m_Mutex);
        const auto task = std::ranges::find(m_RunningTasks, taskID, &Task::TaskID);
        if (task != m_RunningTasks.end())
            callback = task->OnInvoke;
    }
    if (callback)
        callback();
}

} // namespace Quarro
