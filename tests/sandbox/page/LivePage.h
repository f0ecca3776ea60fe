/*
 * Runs a page in a real browser view and lets a test act as the game: it raises events, evaluates
 * script, sends mouse and key input and reads what the page raises in return. Answers and events
 * arrive through handlers that `Bind` registers, and they are stored in members. Anything that
 * waits goes through `Eventually`, which keeps updating the view until its condition holds or
 * patience runs out. `Open` has to come first, since `Evaluate` and `Hears` depend on those
 * handlers.
 */
#pragma once

#include "engine/html/HtmlView.h"
#include "engine/html/Script.h"
#include "tests/support/Paths.h"
#include "tests/support/Patience.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Quarro::Testing {

/// One of our two pages in the real browser, with the test playing the game's part.
class LivePage : public RuntimeFixture {
protected:
    /// Loads the page of that host, and records the events of those names in `m_Heard` as "Name(arguments)".
    void Open(std::string_view host, const std::vector<std::string>& events)
    {
        m_View->MapHost("built-in", SourceFolder() / "client/loading-page");
        m_View->MapHost("assets", SourceFolder() / "sandbox/page");
        // Both subscriptions are made before `Load` so that neither event can be missed. Their
        // handlers refer to locals of this method and are of use only until it returns.
        const Subscription binding = m_View->OnReadyForBindings.Subscribe([&] { Bind(events); });
        bool isLoaded = false;
        const Subscription loading = m_View->OnLoaded.Subscribe([&] { isLoaded = true; });
        m_View->Load(HtmlView::LocalAddress(host, "index.html"));
        ASSERT_TRUE(Eventually([&] { return isLoaded; }));
    }

    void Run(std::string_view script) { m_View->Execute(script); }

    template <class... Arguments>
    void Raise(std::string_view event, const Arguments&... arguments)
    {
        m_View->Trigger(event, Script::Arguments(arguments...));
    }

    /// The expression's value as text, once all earlier scripts have run.
    std::string Evaluate(std::string_view expression)
    {
        // An answer left from an earlier call would otherwise end the wait at once.
        m_Answer.reset();
        // An exception is sent back as text as well, so a faulty expression gives a readable
        // answer instead of a timeout. Doubled braces are how the formatter writes single ones.
        Run(fmt::format("try {{ quarro.emit('Answer', String({})) }} catch (e) {{ quarro.emit('Answer', String(e)) }}",
                        expression));
        EXPECT_TRUE(Eventually([&] { return m_Answer.has_value(); })) << expression;
        return m_Answer.value_or("");
    }

    /// Whether the element comes to be on the screen, or to be off it.
    [[nodiscard]] bool Shows(std::string_view selector, bool shown = true)
    {
        // An element that isn't displayed has no client rectangles. If the selector matches
        // nothing, the answer is an error text, equal to neither "true" nor "false", so the wait
        // goes on and fails even when `shown` is false.
        const std::string test = fmt::format("{}.getClientRects().length > 0", Element(selector));
        return Eventually([&] { return Evaluate(test) == Script::Literal(shown); });
    }

    std::string TextOf(std::string_view selector) { return Evaluate(Element(selector) + ".textContent"); }

    /// Whether the page comes to raise that event. It and all before it are then forgotten.
    [[nodiscard]] testing::AssertionResult Hears(std::string_view start)
    {
        const auto find = [&] {
            // Matches by prefix, so a name alone accepts any arguments, while "Name(1" also checks
            // how they begin.
            return std::ranges::find_if(m_Heard, [&](auto& event) { return event.starts_with(start); });
        };
        if (!Eventually([&] { return find() != m_Heard.end(); }))
            return testing::AssertionFailure() << "heard only " << testing::PrintToString(m_Heard);
        // The text is copied before the erase, which removes the match along with everything
        // older. Later events stay for the next call.
        m_LastHeard = *find();
        m_Heard.erase(m_Heard.begin(), find() + 1);
        return testing::AssertionSuccess();
    }

    Vec2 CenterOf(std::string_view selector)
    {
        EXPECT_TRUE(Shows(selector)) << selector;
        // Averages two opposite edges in the page: 10 and 50 give 30. An answer that isn't a
        // number makes `std::stof` throw.
        const auto middle = [&](std::string_view from, std::string_view to) {
            return std::stof(Evaluate(
                fmt::format("(b => (b.{} + b.{}) / 2)({}.getBoundingClientRect())", from, to, Element(selector))));
        };
        return {middle("left", "right"), middle("top", "bottom")};
    }

    void Click(const Vec2& position)
    {
        // The pointer is moved there first, as a real mouse would be, before the button goes down
        // and up.
        m_View->SendInput(MouseMoveEvent{position});
        m_View->SendInput(MouseButtonEvent{MouseButton::Left, true, position});
        m_View->SendInput(MouseButtonEvent{MouseButton::Left, false, position});
    }

    void Click(std::string_view selector) { Click(CenterOf(selector)); }

    void Tap(Key key, char32_t character = 0)
    {
        // Only the press carries the character, so a tap enters it once.
        m_View->SendInput(KeyEvent{.Code = key, .Pressed = true, .Character = character});
        m_View->SendInput(KeyEvent{.Code = key, .Pressed = false});
    }

    void Type(std::u32string_view text)
    {
        // The characters alone carry the text; no key code is worked out for them.
        for (const char32_t character : text)
            Tap(Key::Unknown, character);
    }

    [[nodiscard]] bool Eventually(const Condition& condition)
    {
        // The view is updated on the test's own thread between checks, with a short sleep to leave
        // the browser time to work.
        return Testing::Eventually(condition, [this] {
            m_View->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }

    // Declared before the view, so the folder exists when the view is created and is removed only
    // after the view is gone.
    TemporaryFolder m_Storage;
    std::unique_ptr<HtmlView> m_View = HtmlView::Create({.StorageFolder = m_Storage.Path()});
    std::vector<std::string> m_Heard;
    std::string m_LastHeard;

private:
    static std::string Element(std::string_view selector)
    {
        // Writing the selector as a script literal keeps quotes inside it from ending the string.
        return fmt::format("document.querySelector({})", Script::Literal(selector));
    }

    static std::string Describe(const PageValue& value)
    {
        // Four significant digits hide rounding noise, and adding 0.0 turns a negative zero into
        // plain "0".
        if (const auto* number = std::get_if<double>(&value))
            return fmt::format("{:.4g}", *number + 0.0);
        if (const auto* flag = std::get_if<bool>(&value))
            return Script::Literal(*flag);
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "?";
    }

    void Bind(const std::vector<std::string>& events)
    {
        m_View->Bind("Answer", TypedPageHandler(std::function([this](std::string answer) { m_Answer = answer; })));
        for (const std::string& name : events) {
            // The name is copied because the handler outlives this loop. Two arguments, 1 and
            // true, are recorded as "Name(1, true)".
            m_View->Bind(name, [this, name](std::span<const PageValue> arguments) {
                std::vector<std::string> texts;
                std::ranges::transform(arguments, std::back_inserter(texts), Describe);
                m_Heard.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
                return true;
            });
        }
    }

    std::optional<std::string> m_Answer;
};

} // namespace Quarro::Testing
