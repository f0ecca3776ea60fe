#pragma once

#include "engine/async/Jobs.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Quarro {

/// The services that all others stand on. Make it first and the other modules' services after it. Call `Shutdown`
/// before those die, since components and jobs use them to the last.
class Runtime {
public:
    /// 0 means a job thread for each core.
    explicit Runtime(int jobThreads = 0) : m_Jobs(jobThreads) {}

    void Tick(float realSeconds) { m_Loop.Tick(realSeconds); }

    void Shutdown()
    {
        m_Scene.Clear();
        m_Jobs.WaitForAll();
    }

private:
    Clock m_Clock;
    Scheduler m_Scheduler;
    JobSystem m_Jobs;
    FrameLoop m_Loop;
    Scene m_Scene;
};

} // namespace Quarro
