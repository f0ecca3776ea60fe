/*
 * Prepares text for display and logs: line breaks and tags, capital letters, and times.
 * OptimizeHTML and CleanElement fit together, the first writing newlines as "[br]" and the second
 * turning such markers into indented tags.
 */
#include "client/core/helpers/general/Texts.h"

#include "engine/base/Text.h"

#include <fmt/chrono.h>

#include <cctype>
#include <stdexcept>

namespace Quarro::F {
namespace {

char32_t ToUpper(char32_t letter)
{
    // Both ranges lie 32 above their capitals. The letters from ѐ to џ lie 80 above theirs, hence
    // the separate step below.
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я'))
        return letter - (U'a' - U'A');
    return letter >= U'ѐ' && letter <= U'џ' ? letter - (U'ё' - U'Ё') : letter;
}

} // namespace

std::string Nl2Br(std::string_view text)
{
    return Text::ReplaceAll(text, "\n", "<br>");
}

std::string OptimizeHTML(std::string_view text)
{
    // Escaping must come before Nl2Br, or the "<br>" it writes would be escaped as well. "a<b" and
    // "c" on two lines become "a&lt;b[br]c".
    const std::string escaped = Text::ReplaceAll(Text::ReplaceAll(text, "<", "&lt;"), ">", "&gt;");
    return Text::ReplaceAll(Nl2Br(escaped), "<br>", "[br]");
}

std::string CleanElement(std::string_view html, std::string_view element)
{
    const std::string marker = fmt::format("[{}]", element);
    std::string cleaned;
    std::size_t copied = 0;
    // `copied` is the end of the last marker handled, so each round takes over just the text
    // between two markers.
    for (std::size_t at; (at = html.find(marker, copied)) != std::string_view::npos; copied = at + marker.size()) {
        const std::string_view before = html.substr(0, at);
        const std::size_t lastClosing = before.rfind("</");
        // "<ul><li>[br]" gives two tabs. After "<ul><li>a</li>[br]" the count starts at "</li>"
        // and gives none.
        const std::string tabs(FindOccurrences(before.substr(lastClosing == before.npos ? 0 : lastClosing)), '\t');

        const std::size_t lookBack = element.size() + 3;
        // For "br" this looks five characters back. The test on `at` comes first because the
        // unsigned subtraction would otherwise wrap round and make substr throw.
        const bool followsBlank = at >= lookBack && IsNullOrWhiteSpace(html.substr(at - lookBack, 1));
        cleaned += html.substr(copied, at - copied);
        cleaned += fmt::format("{3}<{0}>{1}{2}", element, '\n', tabs, followsBlank ? tabs : "");
    }
    return cleaned.append(html.substr(copied));
}

int FindOccurrences(std::string_view html)
{
    int count = 0;
    // Looks at pairs of characters, so "</" and "<!" do not count. The cast is needed because
    // std::isalnum is undefined for negative values.
    for (std::size_t at = 1; at < html.size(); ++at)
        count += html[at - 1] == '<' && (std::isalnum(static_cast<unsigned char>(html[at])) || html[at] == '_');
    return count;
}

bool IsNullOrWhiteSpace(std::string_view text)
{
    return Text::Trim(text).empty();
}

void Clear(std::string& builder)
{
    std::string().swap(builder);
}

std::string FirstCharToUpper(std::string_view text)
{
    // Decoded first because a Cyrillic letter takes two bytes in UTF-8, so the first byte alone is
    // not the letter.
    std::u32string letters = Text::DecodeUtf8(text);
    if (letters.empty())
        throw std::invalid_argument("input cannot be empty");
    letters.front() = ToUpper(letters.front());
    return Text::EncodeUtf8(letters);
}

std::string CurrentDateForLogging()
{
    try {
        return fmt::format("{:%d %b %H:%M:%S}", fmt::localtime(std::time(nullptr)));
    } catch (const fmt::format_error&) {
        // A time that cannot be converted gives an empty string, so logging goes on.
        return {};
    }
}

double DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time)
{
    // Keeps the fraction: a second and a half after the epoch gives 1.5. Earlier times are
    // negative.
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

} // namespace Quarro::F
