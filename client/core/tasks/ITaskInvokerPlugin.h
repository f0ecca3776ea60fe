#pragma once

#include <functional>

namespace Quarro {

/// A platform's timer, which keeps calling while no frames run.
class ITaskInvokerPlugin {
public:
    virtual ~ITaskInvokerPlugin() = default;

    /// Called with a task's id at each of its steps, on the platform's thread. Set it before the first task.
    std::function<void(int taskID)> OnInvoke;

    /// `timeStep` is in milliseconds. Gives the task's id.
    virtual int StartTask(int timeStep) = 0;
    virtual void StopTask(int taskID) = 0;
};

} // namespace Quarro
