#pragma once

#include <string>
#include <string_view>

namespace Quarro::TagParser {

/// Rewrites the tags of a server's text for a text element: "{RRGGBB}" becomes a colour span that lasts until the
/// next, and "~k~~PED_DUCK~" the label of the key that does it. Anything else stays as it is. Main thread only.
std::string ParseText(std::string_view text);

} // namespace Quarro::TagParser
