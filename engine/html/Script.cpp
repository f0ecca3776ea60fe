#include "engine/html/Script.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarro::Script {
namespace {

constexpr std::string_view LineSeparator = "\u2028";
constexpr std::string_view ParagraphSeparator = "\u2029";

void AppendEscaped(std::string& escaped, char character)
{
    if (character == '\\' || character == '\'' || character == '"')
        escaped += {'\\', character};
    else if (character == '\n')
        escaped += "\\n";
    else if (character == '\r')
        escaped += "\\r";
    else if (static_cast<unsigned char>(character) < ' ')
        escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
    else
        escaped += character;
}

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(LineSeparator) || text.starts_with(ParagraphSeparator)) {
            escaped += text.starts_with(LineSeparator) ? "\\u2028" : "\\u2029";
            text.remove_prefix(LineSeparator.size());
        } else {
            AppendEscaped(escaped, text.front());
            text.remove_prefix(1);
        }
    }
    return escaped;
}

std::string AsPlainText(std::string_view text)
{
    std::string markup;
    for (const char character : text) {
        if (character == '&')
            markup += "&amp;";
        else if (character == '<')
            markup += "&lt;";
        else if (character == '>')
            markup += "&gt;";
        else
            markup += character;
    }
    return markup;
}

std::string Literal(std::string_view text)
{
    return "'" + Escape(text) + "'";
}

std::string Literal(float number)
{
    return Text::FromFloat(number);
}

std::string Literal(double number)
{
    return std::isfinite(number) ? fmt::format("{}", number) : Literal(static_cast<float>(number));
}

} // namespace Quarro::Script
