#pragma once

#include <cstddef>

namespace Quarro {

/// The unit in which memory reaches the processor. A type that a frame walks by the thousand, reading a few fields of
/// each, starts on a line of its own and keeps those fields in its first line: each visit then costs one line, where an
/// object that starts anywhere spreads the same fields over two.
inline constexpr std::size_t CacheLineBytes = 64;

} // namespace Quarro
