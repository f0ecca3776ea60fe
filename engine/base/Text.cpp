#include "engine/base/Text.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace Quarro::Text {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

char LowerLetter(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperLetter(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool IsCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t Utf8Length(char32_t character)
{
    return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

/// The character that `text` starts with, unless it is cut short, malformed or spelt longer than need be.
std::optional<char32_t> FirstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length > text.size())
        return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (const char follower : text.substr(1, length - 1)) {
        if ((follower & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (follower & 0x3F);
    }
    return IsCharacter(code) && Utf8Length(code) == length ? std::optional(code) : std::nullopt;
}

} // namespace

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FromFloat(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0.0f ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = FirstCharacter(text);
        characters.push_back(character.value_or(ReplacementCharacter));
        text.remove_prefix(character ? Utf8Length(*character) : 1);
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = ReplacementCharacter;

    constexpr char32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t followers = Utf8Length(character) - 1;
    text.push_back(static_cast<char>(LeadMarks[followers] | character >> (6 * followers)));
    while (followers-- > 0)
        text.push_back(static_cast<char>(0x80 | (character >> (6 * followers) & 0x3F)));
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        AppendUtf8(text, character);
    return text;
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string_view name = spelt ? spelt.get() : type.name();
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return std::string(lastScope == std::string_view::npos ? name : name.substr(lastScope + 2));
}

} // namespace Quarro::Text
