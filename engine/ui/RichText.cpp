/*
 * Walks the markup once from the front, taking a whole tag or one character at each step. The
 * colours in force sit on a stack: an opening tag pushes, a closing tag pops, and text takes the
 * top. Characters join the last span while its colour holds, so no two neighbouring spans share a
 * colour.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace Quarro {

namespace {

constexpr std::string_view OpeningTag = "<color=#";
constexpr std::string_view ClosingTag = "</color>";

std::optional<Color> ParseColor(std::string_view digits)
{
    std::string full;
    // "F80" becomes "FF8800" and then gets the alpha "FF"; 5 digits stay 5 and are turned down
    // below.
    for (const char digit : digits)
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6)
        full += "FF";

    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::FromRgba(rgba);
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup)
{
    std::vector<TextSpan> spans;
    // The bottom entry stands for no colour and is never popped, so `back()` is always valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with(OpeningTag) ? markup.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            const std::optional<Color> color = ParseColor(markup.substr(OpeningTag.size(), tagEnd - OpeningTag.size()));
            // A bad colour still pushes, so that its closing tag pops this entry and not the one
            // around it.
            colors.push_back(color ? color : colors.back());
            markup.remove_prefix(tagEnd + 1);
        } else if (markup.starts_with(ClosingTag) && colors.size() > 1) {
            colors.pop_back();
            markup.remove_prefix(ClosingTag.size());
        } else {
            if (spans.empty() || spans.back().Tint != colors.back())
                spans.push_back({.Tint = colors.back()});
            spans.back().Text += markup.front();
            markup.remove_prefix(1);
        }
    }
    return spans;
}

} // namespace Quarro
