/*
 * Polls a condition until it holds or a steady-clock deadline passes. Eventually reports the
 * outcome, and Await turns a failure into an exception that names the caller's file and line.
 */
#include "tests/support/Patience.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Quarro::Testing {
namespace {

double PatienceSeconds()
{
    constexpr double Usual = 90.0;
    const char* const wanted = std::getenv("QUARRO_PATIENCE");
    // A value that does not parse as a number falls back to the usual 90 s.
    return Text::Parse<double>(wanted ? wanted : "").value_or(Usual);
}

} // namespace

bool Eventually(const Condition& condition, const std::function<void()>& pause)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(PatienceSeconds());
    // The condition is looked at before the clock, so it gets one more look after the last pause.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (pause)
            pause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Await(const Condition& condition, std::string_view what, const std::function<void()>& pause,
           std::source_location where)
{
    if (!Eventually(condition, pause))
        throw std::runtime_error(fmt::format("{}:{}: waited in vain for {}", where.file_name(), where.line(), what));
}

} // namespace Quarro::Testing
