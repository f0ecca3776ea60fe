#pragma once

#include <chrono>

namespace Quarro::Transport {

/// A duration, or a moment counted from any fixed origin. The protocol is told the time; it never asks a clock.
using Millis = std::chrono::milliseconds;

} // namespace Quarro::Transport
