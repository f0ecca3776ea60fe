#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Quarro::Testing {

/// A test on the real frame loop with a hand-driven clock. A derived fixture adds the services it needs as members:
/// the scene is cleared before they die.
class RuntimeFixture : public testing::Test {
public:
    /// For the fixtures made from now on; 0 is one for each core.
    static inline int JobThreads = 0;

protected:
    /// Three frames to a fixed step.
    static constexpr float FrameSeconds = 0.01f;

    void TearDown() override { m_Runtime.Shutdown(); }

    void RunFrames(int count = 1, float secondsEach = FrameSeconds);
    void RunSeconds(float gameSeconds);

    /// Runs frames until the condition holds, for at most `gameSeconds`. Background jobs finish between frames, so the
    /// outcome does not depend on the machine's speed.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float gameSeconds = 30.0f);

    /// Runs frames until the task is done, and gives its result or rethrows its failure.
    template <class T>
    T Finish(Task<T> task)
    {
        if (!RunUntil([&task] { return task.IsDone(); }))
            throw std::runtime_error("The task does not end");
        return task.TakeResult();
    }

    LogCapture m_Log;
    Runtime m_Runtime{JobThreads};
};

} // namespace Quarro::Testing
