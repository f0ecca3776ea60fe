#include "client/core/Application.h"
#include "client/core/CommandLine.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

std::atomic<bool> wasInterrupted = false;

void CatchSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { wasInterrupted = true; });
    std::signal(SIGPIPE, SIG_IGN);
}

void Run(Quarro::LaunchOptions options)
{
    Quarro::Application application(std::move(options));
    Clock::time_point frameStart = Clock::now();
    while (application.IsRunning() && !wasInterrupted) {
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        application.Tick(Seconds(frameStart - previousStart).count());
        std::this_thread::sleep_for(Seconds(application.FrameSeconds()) - (Clock::now() - frameStart));
    }
}

/// The sound library prints every device that it fails to open to standard error, and a machine without a sound card
/// has none: the game says so once in its log. A level that the player has set is kept. The environment is changed
/// here, before any thread can read it.
void QuietenSoundLibrary()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace

int main(int count, char** arguments)
{
    CatchSignals();
    QuietenSoundLibrary();
    try {
        if (std::optional<Quarro::LaunchOptions> options = Quarro::ReadCommandLine(count, arguments))
            Run(std::move(*options));
    } catch (const std::exception& failure) {
        // An interrupt from the terminal reaches the page's process too, and that may be the first to go.
        if (wasInterrupted)
            return EXIT_SUCCESS;
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
