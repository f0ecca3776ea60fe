#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Text is UTF-8. Nothing here depends on a locale.
namespace Quarro::Text {

/// These three know only the ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

/// Empty pieces count: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, or nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// The shortest text that reads back as the same float; "NaN", "Infinity" and "-Infinity" as scripts spell them.
std::string FromFloat(float value);

/// A byte that belongs to no well-formed character reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);
std::string EncodeUtf8(std::u32string_view characters);

/// A type's name as the source spells it, without namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Quarro::Text
