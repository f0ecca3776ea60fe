#pragma once

#include <cstdint>

namespace Quarro {

/// What has the keyboard in a page.
enum class InputFocusType : std::uint8_t { None, Text };

} // namespace Quarro
