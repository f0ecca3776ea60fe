/*
 * Checks how values are written into page scripts and how page events reach handlers, with no
 * browser involved. `Emit` packs a name and arguments into the JSON message that a page would send
 * and passes it to `Receive`, which calls the handlers bound to that name. TypedPageHandler
 * converts the arguments to the handler's parameter types or drops the event, and LogCapture shows
 * what was reported.
 */
#include "engine/html/Script.h"
#include "tests/engine/html/FakeHtmlView.h"
#include "tests/support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Script, WritesValuesAsLiterals)
{
    // The float is written in its shortest form, 0.1, and not with the digits that widening it to
    // double would add.
    EXPECT_EQ(Script::Arguments("it's", true, -3, std::int64_t{5000000000}, 0.1f, 1e30f, std::nanf("")),
              R"('it\'s', true, -3, 5000000000, 0.1, 1e+30, NaN)");
    // The `s` suffix keeps the zero byte and what follows it in the string.
    EXPECT_EQ(Script::Escape("a\\\"\n\r\0\u2028\u2029я"s), R"(a\\\"\n\r\u0000\u2028\u2029я)");
    EXPECT_EQ(Script::AsPlainText("<b>&lt;"), "&lt;b&gt;&amp;lt;");
}

TEST(PageEvents, ConvertNumbersIgnoreExtrasAndDropWhatDoesNotFit)
{
    const LogCapture log;
    FakeHtmlView view;
    std::vector<std::string> heard;
    view.Bind("Event", TypedPageHandler(std::function([&](int whole, float number, bool flag, const std::string& text) {
                  heard.push_back(Script::Arguments(whole, number, flag, text));
              })));

    view.Emit("Event", 1, 2.5, true, "a");
    // Fractions are cut towards zero, so -1.9 arrives as -1, and the fifth argument is ignored.
    view.Emit("Event", -1.9, 2, false, "b", "extra");
    EXPECT_THAT(heard, ElementsAre("1, 2.5, true, 'a'", "-1, 2, false, 'b'"));

    // Seven calls that do not fit: an argument missing, a string for a number, null, a number for
    // a flag, an object for text, and numbers too large for int and for float. The unbound name
    // after them adds nothing to the count.
    view.Emit("Event", 1, 2, true);
    view.Emit("Event", "1", 2, true, "a");
    view.Emit("Event", 1, nullptr, true, "a");
    view.Emit("Event", 1, 2, 1, "a");
    view.Emit("Event", 1, 2, true, Json::object());
    view.Emit("Event", 3e9, 2, true, "a");
    view.Emit("Event", 1, 1e300, true, "a");
    view.Emit("Unbound", 1);
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(log.Count("Dropped the page event Event"), 7);
}

TEST(PageEvents, SurviveHandlersThatUnbindOrFailAndEndWithThePage)
{
    const LogCapture log;
    FakeHtmlView view;
    std::string heard;
    const auto bind = [&](std::function<void()> handler) { return view.Bind("Event", TypedPageHandler(handler)); };
    // Both are declared ahead of the handlers because the first handler captures them by reference
    // and reads them when it runs, after `second` has been assigned.
    PageBinding first{};
    PageBinding second{};
    first = bind([&] {
        view.Unbind(first);
        view.Unbind(second);
        heard += "1";
    });
    second = bind([&] { heard += "2"; });
    bind([] { throw std::runtime_error("Broken"); });
    bind([&] { heard += "4"; });

    // The first raise runs handler one, which removes itself and the second before its turn; the
    // third throws and the fourth still runs, giving "14". The next raise adds "4", and the new
    // page then drops the bindings that are left.
    view.Emit("Event");
    view.Emit("Event");
    view.FinishLoading();
    view.Emit("Event");
    EXPECT_EQ(heard, "144");
    EXPECT_EQ(log.Count("Broken"), 2);
}

/// A page may raise any name with any arguments. An object of tens of thousands of members once took a time that grew
/// with the square of their number to read.
TEST(PageEvents, LetGoOfAHugeObjectForANameNobodyBindsAndHearTheNextEvent)
{
    constexpr int Members = 40'000;
    const LogCapture log;
    FakeHtmlView view;
    int heard = 0;
    view.Bind("Event", TypedPageHandler(std::function([&] { ++heard; })));

    std::string message = R"(["event","Nobody",{)";
    for (int member = 0; member < Members; ++member)
        message += fmt::format("{}\"{:05}\":{}", member == 0 ? "" : ",", member, member % 10);
    // The message goes in as text, so reading the huge object is left entirely to `Receive`.
    view.Receive(message + "}]");
    view.Emit("Event");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>());
}

} // namespace
} // namespace Quarro::Testing
