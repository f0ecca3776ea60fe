/*
 * Cuts a comma-separated list into processors, kept in the order in which an action applies them;
 * names are matched exactly, so a space after a comma counts as part of the next name.
 */
#include "engine/input/InputProcessor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Quarro {

namespace {

/// The number after `key` ("x=") in a processor's arguments, or 1.
float Factor(std::string_view arguments, std::string_view key)
{
    float factor = 1.0f;
    // from_chars stops at the comma or bracket after the number, and leaves the 1 in place when it
    // can read none.
    if (const std::size_t at = arguments.find(key); at != std::string_view::npos)
        std::from_chars(arguments.data() + at + key.size(), arguments.data() + arguments.size(), factor);
    return factor;
}

InputProcessor ParseOne(std::string_view text, const InputProcessorTable& custom)
{
    if (text.starts_with("ScaleVector2(")) {
        const Vec2 scale(Factor(text, "x="), Factor(text, "y="));
        return [scale](Vec2 value) { return value * scale; };
    }
    if (const auto found = custom.find(text); found != custom.end())
        return found->second;
    throw std::invalid_argument(fmt::format("Unknown input processor: {}", text));
}

} // namespace

std::vector<InputProcessor> ParseInputProcessors(std::string_view list, const InputProcessorTable& custom)
{
    std::vector<InputProcessor> processors;
    while (!list.empty()) {
        // A comma between a processor's brackets does not end it.
        const bool hasArguments = list.find('(') < list.find(',');
        // In "ScaleVector2(x=0.1,y=0.1)" the search for a comma starts at the closing bracket,
        // index 24, and finds none, so end becomes the length, 25.
        const std::size_t end = std::min(list.find(',', hasArguments ? list.find(')') : 0), list.size());
        processors.push_back(ParseOne(list.substr(0, end), custom));
        // The last entry has no comma after it, and remove_prefix must not go past the end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return processors;
}

} // namespace Quarro
