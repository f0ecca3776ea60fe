#pragma once

#include <memory>
#include <vector>

namespace Quarro {

class WorldItem;

/// What one pass of measuring items goes by, and what it finds.
struct Measurement {
    /// Metres beyond which no model is wanted.
    float ModelDistance = 0.0f;
    /// The world's time of day in hours.
    float Hour = 0.0f;
    /// The items of which a part is now wanted in another layer, or no longer. One may be listed twice.
    std::vector<std::shared_ptr<WorldItem>> Changed;
};

} // namespace Quarro
