/*
 * Starts the game as a child process with a given endpoint and data folder, and lets a test wait
 * for text in its output.
 */
#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/Paths.h"
#include "tests/support/Patience.h"

namespace Quarro::Testing {

/// The game's own program, headless and logging in by itself.
class GameProcess : public ChildProcess {
public:
    GameProcess(const std::string& endpoint, const std::filesystem::path& dataFolder,
                const std::filesystem::path& program = BuildFolder() / "bin/quarro")
        : ChildProcess(
              {program, "--headless", "--auto-login", "Alice", "--endpoint", endpoint, "--data-dir", dataFolder})
    {}

    void WaitForLog(const std::string& text) const
    {
        // Searches all the output so far, so text that was logged before the call counts too.
        if (!Eventually([&] { return Output().find(text) != std::string::npos; }))
            throw std::runtime_error("The game never logged \"" + text + "\":\n" + Output() + Errors());
    }
};

} // namespace Quarro::Testing
