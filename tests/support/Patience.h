#pragma once

#include <functional>
#include <source_location>
#include <string_view>

/// Waiting in real time, for other threads and processes. Only a test that fails waits to the end: for 90 s, or for
/// as many as the environment variable QUARRO_PATIENCE says.
namespace Quarro::Testing {

using Condition = std::function<bool()>;

/// Whether the condition came to hold in time. Between two looks it runs `pause`, or else sleeps a moment.
[[nodiscard]] bool Eventually(const Condition& condition, const std::function<void()>& pause = {});

/// The same, but it ends the test, by throwing, when the condition does not come to hold.
void Await(const Condition& condition, std::string_view what, const std::function<void()>& pause = {},
           std::source_location where = std::source_location::current());

} // namespace Quarro::Testing
