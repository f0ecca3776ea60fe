/*
 * Scans the raw text for nesting depth before the parser builds anything from it, and writes
 * values back out as text.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarro {
namespace {

/// Copying and printing a value recurse, so a deep one would overflow the stack.
void RefuseDeepNesting(std::string_view text)
{
    constexpr int MaxDepth = 128;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"')
            inString = !inString;
        else if (inString)
            at += character == '\\';
        else if (character == '[' || character == '{')
            ++depth;
        else if (character == ']' || character == '}')
            --depth;

        // Level 128 passes and level 129 throws. Unbalanced brackets are left for the parser to
        // reject.
        if (depth > MaxDepth)
            throw std::runtime_error("The JSON text is nested too deeply");
    }
}

} // namespace

Json ParseJson(std::string_view text)
{
    RefuseDeepNesting(text);
    return Json::parse(text);
}

std::optional<Json> TryParseJson(std::string_view text)
{
    try {
        return std::make_optional(ParseJson(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, int indent)
{
    // The false leaves characters beyond ASCII unescaped, and replace keeps malformed UTF-8 from
    // throwing.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Quarro
