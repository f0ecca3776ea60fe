/*
 * Parses dotted text into a list of numbers, which the defaulted comparison orders from the left.
 */
#include "client/core/loading/Version.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro {
namespace {

constexpr std::size_t FewestNumbers = 2;
constexpr std::size_t MostNumbers = 4;

} // namespace

Version::Version(std::string_view text)
{
    const std::vector<std::string> pieces = Text::Split(text, '.');
    for (const std::string& piece : pieces) {
        const std::optional<int> number = Text::Parse<int>(piece);
        // "1.2.3" gives 1, 2, 3, while "1", "1.2.3.4.5", "1.x" and "1.-2" all throw.
        if (!number || *number < 0 || pieces.size() < FewestNumbers || pieces.size() > MostNumbers)
            throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
        m_Numbers.push_back(*number);
    }
}

} // namespace Quarro
