#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Quarro::Display {

/// The main display's size in pixels; nothing when there is no display or no `Window` yet. Main thread only.
std::optional<Vec2i> Size();

} // namespace Quarro::Display
