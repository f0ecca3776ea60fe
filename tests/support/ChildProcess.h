#pragma once

#include "tests/support/TemporaryFolder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Quarro::Testing {

/// A program that a test runs. It is ended with this object, or with the test's process at the latest.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" to add to ours.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~ChildProcess();

    pid_t Id() const { return m_Id; }
    void Signal(int signal) const;

    /// Nothing while it runs; 128 plus the signal for one that a signal ended.
    std::optional<int> ExitCode();
    int WaitForExit();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder m_Folder;
    pid_t m_Id = 0;
    std::optional<int> m_ExitCode;
};

} // namespace Quarro::Testing
