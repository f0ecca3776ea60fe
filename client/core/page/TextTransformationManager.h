#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarro {

/// Case mapping as CSS's `text-transform` asks for it, the same in every language. Our browser maps case itself, so
/// nothing installs this.
class TextTransformationManager {
public:
    enum class Operation : std::uint8_t { None, Uppercase, Lowercase, Capitalize };

    /// Both texts are UTF-8. An operation that is none of the three gives an empty result. Always true.
    static bool CaseMapCharacters(Operation operation, std::string_view text, std::string& result);
};

} // namespace Quarro
