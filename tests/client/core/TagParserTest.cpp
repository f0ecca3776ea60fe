/*
 * Checks the rewriting of colour tags and key tags in game text, and that other text comes back
 * unchanged.
 */
#include "client/core/TagParser.h"

#include "tests/client/core/input/InputFixture.h"

namespace Quarro {

namespace {

using TagParserTest = Testing::InputFixture;

TEST_F(TagParserTest, RewritesColoursAndKeys)
{
    // A colour runs until the next colour tag or the end of the text, where its closing tag is
    // added. A key tag becomes the name of the key bound to that action.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{FF0000}Hello {00FF00}Мир", "<color=#FF0000>Hello </color><color=#00FF00>Мир</color>"},
        {"a{abc}b", "a<color=#abc>b</color>"},
        {"Press ~k~~PED_DUCK~!", "Press C!"},
        {"{FFFFFF}~k~~PED_JUMPING~ or ~k~~TOGGLE_SUBMISSIONS~", "<color=#FFFFFF>Left Shift or 2 / NUMPAD +</color>"},
        {"~k~~GROUP_CONTROL_FWD~ ~k~~PED_FIREWEAPON~", "G LMB"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TagParser::ParseText(text), expected);
}

TEST_F(TagParserTest, LeavesWhatIsNoTag)
{
    // Near misses stay as they are: an unclosed brace, an unknown action, or a known one in lower
    // case.
    for (const char* text :
         {"", "plain", "}a", "~a", "{open", "a~k~", "~k~~NO_SUCH_KEY~", "~k~~ped_duck~", "~r~~GO_BACK~"})
        EXPECT_EQ(TagParser::ParseText(text), text);
}

} // namespace

} // namespace Quarro
