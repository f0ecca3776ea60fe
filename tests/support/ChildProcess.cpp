/*
 * Starts a program through env with its output and errors sent to files, and ends it with the
 * object. ExitCode is the one place that stores the result; the destructor and WaitForExit poll
 * it, and Signal relies on it to know whether the id is still valid.
 */
#include "tests/support/ChildProcess.h"

#include "engine/base/Files.h"
#include "tests/support/Patience.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Quarro::Testing {
namespace {

// A process ended by SIGKILL, signal 9, thus reports 137.
constexpr int EndedBySignal = 128;
constexpr int CouldNotRun = 127;

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    // Everything is prepared here: between fork and exec a process with threads may not even allocate.
    std::vector<std::string> words{"env"};
    // The variables must precede the command, since env runs the first word without an equals
    // sign.
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Close-on-exec drops these descriptors in the new program, but the copies that dup2 makes
    // stay open.
    const int output = open((m_Folder / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int errors = open((m_Folder / "errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);

    m_Id = fork();
    if (m_Id == 0) {
        // This setting survives exec, and env replaces itself with the command, so m_Id and the
        // signal both reach the command itself.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execv("/usr/bin/env", arguments.data());
        // Unlike exit, this skips the exit handlers and buffered output copied from the parent.
        _exit(CouldNotRun);
    }
    close(output);
    close(errors);
    // A constructor that throws runs no destructor, so kill is never called with -1, which would
    // address every process.
    if (m_Id < 0)
        throw std::runtime_error("Could not start " + command.front());
}

ChildProcess::~ChildProcess()
{
    Signal(SIGTERM);
    if (!Eventually([this] { return ExitCode().has_value(); })) {
        Signal(SIGKILL);
        waitpid(m_Id, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) const
{
    // Once the exit code is read, the system may give the id to another process.
    if (!m_ExitCode)
        kill(m_Id, signal);
}

std::optional<int> ChildProcess::ExitCode()
{
    int status = 0;
    // A successful waitpid removes the ended process, so its status can be read only once and is
    // kept.
    if (!m_ExitCode && waitpid(m_Id, &status, WNOHANG) == m_Id)
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : EndedBySignal + WTERMSIG(status);
    return m_ExitCode;
}

int ChildProcess::WaitForExit()
{
    Await([this] { return ExitCode().has_value(); }, "a process to end");
    return *m_ExitCode;
}

std::string ChildProcess::Output() const
{
    return Files::Read(m_Folder / "output");
}

std::string ChildProcess::Errors() const
{
    return Files::Read(m_Folder / "errors");
}

} // namespace Quarro::Testing
