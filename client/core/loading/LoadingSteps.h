#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <vector>

namespace Quarro {

using LoadingStep = std::function<Task<void>()>;

/// What is loaded before the menu opens, in order. A step may rely on those before it.
std::vector<LoadingStep> LoadingSteps();

} // namespace Quarro
