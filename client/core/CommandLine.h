#pragma once

#include "client/core/LaunchOptions.h"

#include <optional>

namespace Quarro {

/// Nothing when the arguments asked only for the help or the version, which has then been printed.
/// Throws `std::runtime_error`, with a sentence for the player, when they make no sense.
std::optional<LaunchOptions> ReadCommandLine(int count, const char* const* arguments);

} // namespace Quarro
