#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <any>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace Quarro {

/// One worker thread that runs queued jobs in order, and hands their results to the main thread once per frame.
/// It works from the component's start until it is disabled; what is still queued then never runs.
class LoadingThread final : public Component, public Service<LoadingThread> {
public:
    template <class T>
    struct Job {
        std::function<T()> action; ///< On the worker. The callbacks run on the main thread.
        std::function<void(const T&)> callbackSuccess;
        std::function<void(std::exception_ptr)> callbackError;
        std::function<void(const T&)> callbackFinish; ///< After either of the others; with `T()` after a failure.
        std::any result;
        std::exception_ptr exception;
    };

    LoadingThread();

    template <class T>
    static void RegisterJob(Job<T> job)
    {
        if (job.action)
            Get().Enqueue({[action = std::move(job.action)] { return std::any(action()); },
                           Untyped(std::move(job.callbackSuccess)), std::move(job.callbackError),
                           Untyped(std::move(job.callbackFinish))});
    }

    static void TellThreadToExit();
    static bool ShouldThreadExit();

private:
    struct Queues;

    template <class T>
    static std::function<void(const std::any&)> Untyped(std::function<void(const T&)> callback)
    {
        if (!callback)
            return nullptr;
        return [callback = std::move(callback)](const std::any& result) {
            callback(result.has_value() ? std::any_cast<T>(result) : T());
        };
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Enqueue(Job<std::any> job);

    std::shared_ptr<Queues> m_Queues; ///< Shared with the worker, which may be left running.
    std::thread m_Thread;
    std::future<void> m_ThreadEnded;
};

} // namespace Quarro
