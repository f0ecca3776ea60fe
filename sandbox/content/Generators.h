#pragma once

#include "sandbox/content/kit/ContentSet.h"

namespace Quarro::Sandbox {

/// Runs every generator, side by side. The result is the same every time.
ContentSet GenerateContent();

} // namespace Quarro::Sandbox
