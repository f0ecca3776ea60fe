#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// A stretch of text in one colour. Without one it takes the element's.
struct TextSpan {
    std::string Text;
    std::optional<Color> Tint{};

    bool operator==(const TextSpan&) const = default;
};

/// Splits text at its spans of "<color=#RRGGBB>" ... "</color>". The colour may have 3, 4, 6 or 8 digits; a span with
/// anything else keeps the colour around it. All other markup is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view markup);

} // namespace Quarro
