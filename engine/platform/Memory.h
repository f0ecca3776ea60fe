#pragma once

#include <cstddef>

namespace Quarro::Memory {

/// What this process holds in RAM.
std::size_t UsedBytes();
/// All the RAM there is.
std::size_t SystemBytes();

} // namespace Quarro::Memory
