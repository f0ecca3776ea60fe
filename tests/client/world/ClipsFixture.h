#pragma once

#include "sandbox/content/people/People.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Quarro::Testing {

/// A runtime whose content may hold the sandbox's people: their models, clips and walk styles.
class ClipsFixture : public RuntimeFixture {
protected:
    void AddSandboxPeople()
    {
        Sandbox::ContentSet people;
        Sandbox::AddPeople(people);
        for (const auto& [address, bytes] : people.Assets())
            m_Content.Add(address, bytes);
    }

    /// Runs the load to its end and throws what it threw.
    void Finish(Task<void> task)
    {
        ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
        task.TakeResult();
    }

    TestContent m_Content;
};

} // namespace Quarro::Testing
