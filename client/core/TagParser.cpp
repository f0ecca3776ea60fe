/*
 * Turns the tags in a text into colour spans and key labels by scanning from its last character to
 * its first. At a character that can close a tag, the scan looks back for the one that opens it,
 * then hands the handler the tag and everything behind it, which has been rewritten by then. The
 * handler answers with a new tail for the text, or with nothing, which leaves the text as it
 * stands. Key tags look their name up in a table, where a label is either fixed or read from the
 * input asset's bindings.
 */
#include "client/core/TagParser.h"

#include "client/core/input/MainControls.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Quarro::TagParser {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

/// A key's label is a fixed text, or the bindings of an action.
struct KeyName {
    std::string_view Name;
    std::string_view Label{};
    std::string_view Action{};
};

// Names are matched exactly, case included. An entry needs just one of the two other fields,
// because KeyLabel tests Action first and a filled one hides the Label.
constexpr KeyName KeyNames[] = {
    {.Name = "PED_ANSWER_PHONE", .Label = "Tab"},
    {.Name = "PED_DUCK", .Action = "OnFoot/Crouch"},
    {.Name = "PED_FIREWEAPON", .Action = "Main/Fire"},
    {.Name = "PED_SPRINT", .Action = "OnFoot/Sprint"},
    {.Name = "VEHICLE_ENTER_EXIT", .Label = "Enter"},
    {.Name = "PED_JUMPING", .Action = "OnFoot/Jump"},
    {.Name = "PED_LOCK_TARGET", .Action = "Main/Aim"},
    {.Name = "PED_LOOKBEHIND", .Label = "MMB"},
    {.Name = "SNEAK_ABOUT", .Label = "Alt"},
    {.Name = "VEHICLE_LOOKLEFT", .Label = "NUM4"},
    {.Name = "VEHICLE_LOOKRIGHT", .Label = "NUM6"},
    {.Name = "CONVERSATION_YES", .Label = "Y"},
    {.Name = "CONVERSATION_NO", .Label = "N"},
    {.Name = "GROUP_CONTROL_BWD", .Label = "H"},
    {.Name = "GROUP_CONTROL_FWD", .Action = "OnFoot/Seat Passenger"},
    {.Name = "GO_FORWARD", .Label = "UP"},
    {.Name = "GO_BACK", .Label = "DOWN"},
    {.Name = "GO_LEFT", .Label = "LEFT"},
    {.Name = "GO_RIGHT", .Label = "RIGHT"},
    {.Name = "VEHICLE_FIREWEAPON_ALT", .Label = "Ctrl"},
    {.Name = "VEHICLE_HORN", .Action = "Vehicle/Beep"},
    {.Name = "VEHICLE_FIREWEAPON", .Label = "Alt"},
    {.Name = "VEHICLE_ACCELERATE", .Label = "W"},
    {.Name = "VEHICLE_BRAKE", .Label = "S"},
    {.Name = "VEHICLE_HANDBRAKE", .Action = "Vehicle/Handbrake"},
    {.Name = "VEHICLE_LOOKBEHIND", .Label = "2"},
    {.Name = "TOGGLE_SUBMISSIONS", .Label = "2 / NUMPAD +"},
    {.Name = "VEHICLE_TURRETUP", .Label = "NUM8"},
    {.Name = "VEHICLE_TURRETDOWN", .Label = "NUM2"},
    {.Name = "VEHICLE_TURRETLEFT", .Label = "NUM4"},
    {.Name = "VEHICLE_TURRETRIGHT", .Label = "NUM6"},
    {.Name = "VEHICLE_STEERUP", .Label = "UP"},
    {.Name = "VEHICLE_STEERDOWN", .Label = "DOWN"},
    {.Name = "VEHICLE_STEERLEFT", .Label = "LEFT"},
    {.Name = "VEHICLE_STEERRIGHT", .Label = "RIGHT"},
};

std::optional<std::string> KeyLabel(std::string_view name)
{
    const auto* key = std::ranges::find(KeyNames, name, &KeyName::Name);
    if (key == std::end(KeyNames))
        return std::nullopt;
    if (key->Action.empty())
        return std::string(key->Label);
    // The binding is read at the time of the call, so a text parsed earlier keeps its old label
    // after a key is rebound. The action is dereferenced without a test: each Action in the table
    // must name one that the asset has.
    return MainControls::Get().Asset().FindAction(key->Action)->BindingDisplayText();
}

std::optional<std::string> ParseColorTag(std::string_view color, std::string_view rest)
{
    // Without a later span `find` gives npos, and the minimum turns that into the whole rest. For
    // "{FF0000}Hi{00FF00}Yo" the rest is "Hi<color=#00FF00>Yo</color>" by now, so `end` is 2 and
    // the red span closes right after "Hi".
    const std::size_t end = std::min(rest.find("<color"), rest.size());
    return fmt::format("<color=#{}>{}</color>{}", color, rest.substr(0, end), rest.substr(end));
}

std::optional<std::string> ParseTildaTag(std::string_view tag, std::string_view rest)
{
    // Whatever follows the marker counts as the tilde that opens the name, also a character of several bytes.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t start = 1;
    while (start < rest.size() && isContinuation(rest[start]))
        ++start;

    // For "~k~~PED_DUCK~" the rest is "~PED_DUCK~": `start` is 1, `end` is 9 and the name is the 8
    // characters between. An empty rest finds no tilde and leaves here, before any substr could
    // start past its end.
    const std::size_t end = rest.find('~', start);
    if (tag != "k" || end == NotFound)
        return std::nullopt;
    const std::optional<std::string> label = KeyLabel(rest.substr(start, end - start));
    return label ? std::optional(*label + std::string(rest.substr(end + 1))) : std::nullopt;
}

struct TagParserItem {
    char StartCharacter;
    char EndCharacter;
    /// From what stands between the two and what follows them, gives the text to replace the tag and all after it, or
    /// nothing to leave it.
    std::optional<std::string> (*Handler)(std::string_view tag, std::string_view rest);
};

constexpr TagParserItem Parsers[] = {{'{', '}', ParseColorTag}, {'~', '~', ParseTildaTag}};

} // namespace

std::string ParseText(std::string_view source)
{
    // From right to left, so that a colour finds the span of the next one already written and can end there.
    std::string text(source);
    for (std::size_t end = text.size(); end-- > 1;) {
        const auto* parser = std::ranges::find(Parsers, text[end], &TagParserItem::EndCharacter);
        // `end` is at least 1 here, so `end - 1` cannot wrap. Looking from there also keeps a
        // tilde, which both opens and closes, from pairing with itself.
        const std::size_t start = parser == std::end(Parsers) ? NotFound : text.rfind(parser->StartCharacter, end - 1);
        if (start == NotFound)
            continue;

        // Taken anew on each pass, since the replacement below may move the buffer. The handler
        // returns a string of its own, so nothing still points into `text` while it changes.
        const std::string_view view = text;
        if (const auto replacement = parser->Handler(view.substr(start + 1, end - start - 1), view.substr(end + 1)))
            text.replace(start, NotFound, *replacement);
        // Both ends are used up, even when the handler declined. In "~k~~PED_DUCK~" the first pass
        // pairs 12 with 3 and is declined; going on below 3 lets 2 pair with 0 as "~k~". Stepping
        // by one would pair 3 with 2 and miss it.
        end = start;
    }
    return text;
}

} // namespace Quarro::TagParser
