/*
 * Drives a client inside the test's process: it feeds device events to the window, runs frames one
 * by one and questions the page with scripts. Nearly everything comes down to `Tick`, and the
 * waits call it until their condition holds. A question to the page travels as a script with a
 * number, and the answer comes back as a page event that is filed under that number during some
 * later frame. Each new page is counted and gets the answer handler anew, which lets a pending
 * question notice that its page has been replaced.
 */
#include "tests/scenes/support/GameClient.h"

#include "client/core/loading/Loader.h"
#include "engine/async/Time.h"
#include "engine/base/Text.h"
#include "engine/html/HtmlView.h"
#include "engine/html/Script.h"
#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>

#include <thread>

namespace Quarro::Testing {
namespace {

constexpr const char* AnswerEvent = "SceneAnswer";

// The indirect `eval` runs the script in the global scope. `undefined` becomes null, as JSON would
// otherwise drop the key. A script that throws is answered too, so the asker does not wait in
// vain.
constexpr std::string_view Ask = R"js((async (event, question, script) => {
    let answer;
    try {
        answer = JSON.stringify({ value: await (0, eval)(script) ?? null });
    } catch (error) {
        answer = JSON.stringify({ error: String(error) });
    }
    quarro.emit(event, question, answer);
}))js";

// An element that is not laid out, as under `display: none`, has no client rectangles.
constexpr std::string_view FindShown = R"js((selector =>
    [...document.querySelectorAll(selector)].filter(element => element.getClientRects().length > 0)))js";

// The topmost element at the centre must be the element itself or lie within it, otherwise
// something covers it. A box at x 100 that is 40 wide is probed at x 120. No match gives
// `undefined`, and so null.
constexpr std::string_view CentreIfReachable = R"js((element => {
    if (!element || element.disabled)
        return null;
    element.scrollIntoView({ block: 'nearest' });
    const box = element.getBoundingClientRect();
    const centre = [box.x + box.width / 2, box.y + box.height / 2];
    return element.contains(document.elementFromPoint(...centre)) ? centre : null;
}))js";

std::string Shown(std::string_view selector)
{
    return fmt::format("{}({})", FindShown, Script::Literal(selector));
}

} // namespace

GameClient::GameClient(LaunchOptions options) : m_Application(std::move(options))
{
    m_NewPage = HtmlView::Get().OnReadyForBindings.Subscribe([this] { ListenForAnswers(); });
}

void GameClient::Tick()
{
    using Seconds = std::chrono::duration<float>;
    // Only the rest of the frame's time is slept: after 10 ms of work at 60 frames a second, about
    // 6.7 ms. A negative rest returns at once, and the game then gets the longer time that really
    // passed.
    std::this_thread::sleep_for(Seconds(m_FrameSeconds) - (Clock::now() - m_LastFrame));
    const Clock::time_point previous = std::exchange(m_LastFrame, Clock::now());
    m_Application.Tick(Seconds(m_LastFrame - previous).count());
}

void GameClient::WaitFor(const Condition& condition, std::string_view what, Where where)
{
    Await(condition, what, [this] { Tick(); }, where);
}

void GameClient::Play(float gameSeconds)
{
    for (const double end = Time::Now() + gameSeconds; Time::Now() < end;)
        Tick();
}

void GameClient::FastForward(float gameSeconds)
{
    for (const double end = Time::Now() + gameSeconds; Time::Now() < end;)
        m_Application.Tick(Time::FixedDelta());
    // Otherwise the next `Tick` would take the whole run for a single long frame.
    m_LastFrame = Clock::now();
}

void GameClient::WaitForMenu(Where where)
{
    WaitFor(Loader::HasLoaded, "the end of loading", where);
    WaitForPage("document.querySelector('#servers *')", where);
}

void GameClient::Send(const DeviceEvent& event)
{
    Window::Get().Inject(event);
    Tick();
}

// Press and release fall in separate frames, so the game sees the key down for one of them.
void GameClient::Tap(Key key)
{
    Press(key);
    Release(key);
}

void GameClient::Type(std::string_view text)
{
    // Events go by character, not by byte: "é" is two bytes but one press and one release. The
    // whole text arrives in a single frame.
    for (const char32_t character : Text::DecodeUtf8(text)) {
        Window::Get().Inject(KeyEvent{.Pressed = true, .Character = character});
        Window::Get().Inject(KeyEvent{.Pressed = false, .Character = character});
    }
    Tick();
}

void GameClient::MoveMouse(const Vec2& position)
{
    // A move from (10, 10) to (30, 15) reports a delta of (20, 5).
    const Vec2 previous = std::exchange(m_Cursor, position);
    Send(MouseMoveEvent{.Position = position, .Delta = position - previous});
}

void GameClient::Click(const Vec2& position, MouseButton button)
{
    // The button events carry `m_Cursor`, so the move has to come first.
    MoveMouse(position);
    Press(button);
    Release(button);
}

Json GameClient::Evaluate(std::string_view script, Where where)
{
    WaitFor([this] { return m_Pages > 0; }, "a page", where);

    // A page that is replaced takes our question with it, so its successor is asked again.
    const int question = ++m_LastQuestion;
    while (!m_Answers.contains(question)) {
        // The count is taken before the script is sent. If it changes during the wait, the loop
        // sends the same question to the new page.
        const int page = m_Pages;
        HtmlView::Get().Execute(fmt::format("{}({})", Ask, Script::Arguments(AnswerEvent, question, script)));
        WaitFor([&] { return m_Answers.contains(question) || m_Pages != page; }, script, where);
    }

    // Taking the answer out keeps the map from growing with each question.
    const Json answer = std::move(m_Answers.extract(question).mapped());
    if (answer.contains("error"))
        throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), DumpJson(answer["error"])));
    return answer.value("value", Json());
}

void GameClient::WaitForPage(std::string_view expression, Where where)
{
    // The value of the `try` statement is what `eval` returns. An expression that cannot be parsed
    // fails before the `try` runs, and so still throws.
    const std::string script = fmt::format("try {{ Boolean({}) }} catch {{ false }}", expression);
    WaitFor([&] { return Evaluate(script, where) == true; }, expression, where);
}

Vec2 GameClient::Locate(std::string_view selector, Where where)
{
    const std::string script = fmt::format("{}({}[0])", CentreIfReachable, Shown(selector));
    Json centre;
    // The script gives null until the element can be reached, and only an array ends the wait.
    // Each attempt runs frames of its own, so the page can change in between.
    WaitFor([&] { return (centre = Evaluate(script, where)).is_array(); }, selector, where);
    return {centre[0].get<float>(), centre[1].get<float>()};
}

bool GameClient::IsShown(std::string_view selector)
{
    return Evaluate(Shown(selector) + ".length > 0") == true;
}

std::string GameClient::TextOf(std::string_view selector)
{
    // Input fields give their value, other elements their text, one line for each element shown.
    return Evaluate(Shown(selector) + ".map(element => element.value || element.textContent).join('\\n')");
}

void GameClient::WaitForText(std::string_view selector, std::string_view text, Where where)
{
    std::string shown;
    const auto isThere = [&] { return (shown = TextOf(selector)).find(text) != std::string::npos; };
    // The last text read is kept for the message, which `Await` could not include.
    if (!Eventually(isThere, [this] { Tick(); })) {
        throw std::runtime_error(fmt::format("{}:{}: waited in vain for \"{}\" in {}, which reads \"{}\"",
                                             where.file_name(), where.line(), text, selector, shown));
    }
}

void GameClient::Say(std::string_view text)
{
    Evaluate(fmt::format("quarro.emit('SendChatInput', {})", Script::Literal(text)));
}

Picture GameClient::TakePicture(std::string_view name)
{
    // The page's picture lags its state by two frames, and a fade takes longer still.
    Evaluate(R"js((async () => {
        for (const animation of document.getAnimations()) {
            if (animation instanceof CSSTransition)
                animation.finish();
        }
        for (let frame = 0; frame < 3; ++frame)
            await new Promise(requestAnimationFrame);
    })())js");

    const Texture texture = Renderer::Get().CapturePicture();
    Png::Write(PicturesFolder() / fmt::format("{}.png", name), texture);
    // Capturing and writing the file take time that the next frame must not count as its own.
    m_LastFrame = Clock::now();
    return Picture(texture);
}

void GameClient::ListenForAnswers()
{
    // Raising the count releases an `Evaluate` that waits on the page before this one.
    ++m_Pages;
    const std::function take = [this](int question, const std::string& answer) {
        m_Answers[question] = ParseJson(answer);
    };
    HtmlView::Get().Bind(AnswerEvent, TypedPageHandler(take));
}

} // namespace Quarro::Testing
