#pragma once

#include <string>

namespace Quarro::Sandbox {

/// The whole of a generated file, text or binary.
using FileBytes = std::string;

} // namespace Quarro::Sandbox
