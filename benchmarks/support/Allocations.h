#pragma once

#include <cstddef>
#include <functional>

namespace Quarro::Testing {

/// How often `work` calls `new` on this thread. Throws in a sanitizer's build, whose `new` cannot be counted.
std::size_t CountAllocations(const std::function<void()>& work);

} // namespace Quarro::Testing
