#pragma once

#include <cstdint>
#include <vector>

namespace Quarro {

/// The page as it was last painted: premultiplied BGRA, top row first, no padding between rows.
struct HtmlFrame {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    /// Rises with every new picture; 0 before the first.
    std::uint64_t Revision = 0;
};

} // namespace Quarro
