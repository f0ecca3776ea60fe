/*
 * Runs the real browser view against pages written to a temporary folder or served by
 * FakeWebServer. A page reports by calling `say`, which raises the event `Say`; the fixture
 * gathers these words in `m_Heard` together with its own words for loading, failure and text
 * focus. Nothing arrives unless `Update` is called, so the tests wait through `WaitFor` and
 * `Hear`, which call it while they wait. `Hear` also empties the list, so words left unread by one
 * step would show up in the next.
 */
#include "engine/base/Files.h"
#include "engine/html/HtmlView.h"
#include "engine/html/Script.h"
#include "tests/engine/http/FakeWebServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Patience.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Quarro::Testing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A frame of a game that manages twenty frames a second.
constexpr auto FrameTime = std::chrono::milliseconds(50);
/// Keys reach the page within a frame or two of being typed, and a busy machine may take one more.
constexpr int MaxFramesForKeys = 3;

// Owns a view of 200 by 100 with two mapped hosts, `here` for the page under test and `there` for
// a second folder. Every test gets a fresh folder, view and list of words.
class WebKitViewTest : public testing::Test {
protected:
    WebKitViewTest()
    {
        m_View->MapHost("here", m_Folder / "here");
        m_View->MapHost("there", m_Folder / "there");
        const std::function hear = [this](const std::string& text) { m_Heard.push_back(text); };
        // A new page starts without bindings, so `Say` is bound again each time the view is ready
        // for them, before the page's own scripts can call it.
        m_Listening.push_back(
            m_View->OnReadyForBindings.Subscribe([this, hear] { m_View->Bind("Say", TypedPageHandler(hear)); }));
        m_Listening.push_back(m_View->OnLoaded.Subscribe([hear] { hear("loaded"); }));
        m_Listening.push_back(m_View->OnLoadFailed.Subscribe([hear](const auto&, const auto&) { hear("failed"); }));
        m_Listening.push_back(
            m_View->OnTextInputFocusChanged.Subscribe([hear](bool isText) { hear(isText ? "text" : "none"); }));
    }

    /// The page can call `say(text)`.
    void Load(const std::string& html)
    {
        // The helper stands ahead of the given markup so that even its first script can call
        // `say`. The handler takes text, hence the conversion with `String`.
        Files::Write(m_Folder / "here/index.html",
                     "<!DOCTYPE html><script>const say = text => quarro.emit('Say', String(text));</script>" + html);
        m_View->Load(HtmlView::LocalAddress("here", "index.html"));
    }

    // The default argument is evaluated at the call, so a failure can be traced to the waiting
    // test instead of this helper.
    void WaitFor(const Condition& condition, std::source_location where = std::source_location::current())
    {
        // The comma runs `Update` before each look at the condition; without it the condition
        // could never come true.
        Await([&] { return m_View->Update(), condition(); }, "the page", {}, where);
    }

    /// Waits for that many words from the page or the view, and takes all that have come.
    std::vector<std::string> Hear(std::size_t count = 1, std::source_location where = std::source_location::current())
    {
        // `count` is a lower bound: extra words that have come by then are returned too, and make
        // an exact match fail.
        WaitFor([&] { return m_Heard.size() >= count; }, where);
        return std::exchange(m_Heard, {});
    }

    void Click(const Vec2& position, MouseButton button)
    {
        m_View->SendInput(MouseButtonEvent{button, true, position});
        m_View->SendInput(MouseButtonEvent{button, false, position});
    }

    // The order matters: the view is created from the folder, so the folder stands first.
    // Destruction runs backwards, so the subscriptions end before the list and the view that their
    // callbacks use.
    LogCapture m_Log;
    TemporaryFolder m_Folder;
    std::unique_ptr<HtmlView> m_View = HtmlView::Create({200, 100, m_Folder / "storage"});
    std::vector<std::string> m_Heard;
    Subscriptions m_Listening;
};

TEST_F(WebKitViewTest, CarriesAnyTextBothWaysInOrderFromThePagesFirstScriptOn)
{
    Files::Write(m_Folder / "there/late.js", "say('module');");
    // A module runs after the document is parsed but before the load event, hence the order of the
    // three words. It comes from another host than the page, so that host must allow the import,
    // and the missing stylesheet must not hold up the load.
    Load(R"(<link rel="stylesheet" href="missing.css"><script>say('first'); quarro.on('Echo', say);</script>
            <script type="module">import 'quarro://there/late.js';</script>)");
    EXPECT_THAT(Hear(3), ElementsAre("first", "module", "loaded"));

    // Quotes, a line break, a zero byte, a closing script tag and a template expression would each
    // end or alter a literal that was escaped carelessly. The text has to come back unchanged as
    // one word.
    const std::string hostile = "'); say('broke out'); ('\\\n\r\"\0\u2028</script>`${1}`я"s;
    m_View->Trigger("Echo", Script::Arguments(hostile));
    // The two stray bytes are not valid UTF-8 and reach the page as replacement characters, with
    // the quote between them intact.
    m_View->Execute("say(" + Script::Literal("\xD0'\xFF") + ")");
    // This call throws in the page. The failure must be logged, but without the text of the
    // script, which may hold something private.
    m_View->Execute("say.missing('password')");
    m_View->SetMediaFeature("platform", "mobile");
    // The page receives the escape of a lone surrogate, which UTF-8 cannot carry, so it comes back
    // as a replacement character.
    m_View->Execute("say(document.documentElement.dataset.platform + '\\ud800')");
    EXPECT_THAT(Hear(3), ElementsAre(hostile, "\ufffd'\ufffd", "mobile\ufffd"));
    EXPECT_EQ(m_Log.Count("Page script failed"), 1);
    EXPECT_EQ(m_Log.Count("password"), 0);
}

TEST_F(WebKitViewTest, ServesOnlyWhatLiesInsideAHostsFolder)
{
    Files::Write(m_Folder / "secret.txt", "secret");
    Files::Write(m_Folder / "there/two words.txt", "public");
    // The link itself lies inside the served folder, so comparing the names alone would let it
    // through; its target has to be checked.
    std::filesystem::create_symlink(m_Folder / "secret.txt", m_Folder / "there/link.txt");
    Load("");
    // Takes the word `loaded`, which would otherwise be the answer to the first fetch.
    Hear();

    const auto fetch = [&](const std::string& address) {
        m_View->Execute("fetch(" + Script::Literal(address) + ").then(r => r.text()).then(say, () => say('refused'))");
        return Hear().front();
    };
    // The space and the query must not get in the way of finding the file.
    EXPECT_EQ(fetch("quarro://there/two words.txt?version=2"), "public");
    const std::string secret = m_Folder / "secret.txt";
    // The browser folds the plain `..` away before it asks, while the encoded slash keeps the
    // second address whole until it is decoded. The others try the link, an absolute path behind
    // the host, a host that is not mapped and the file scheme.
    for (const std::string& address : std::vector<std::string>{
             "quarro://there/../secret.txt", "quarro://there/..%2Fsecret.txt", "quarro://there/link.txt",
             "quarro://there/" + secret, "quarro://nowhere" + secret, "file://" + secret})
        EXPECT_EQ(fetch(address), "refused") << address;
}

TEST_F(WebKitViewTest, KeepsTheBridgeFromInnerFramesAndTheTopFrameWhereTheGamePutIt)
{
    FakeWebServer server;
    // The frame writes to the native message handler directly, going round the `quarro` object,
    // and then tells its parent whether it has that object at all. A forged event let through
    // would add the word "forged".
    server.Serve("/frame", R"(<script>
        webkit.messageHandlers.quarro.postMessage('["event", "Say", "forged"]');
        parent.postMessage(typeof quarro, '*');
    </script>)");
    server.Serve("/elsewhere", "<script>quarro.emit('Say', 'elsewhere')</script>");
    Load("<script>onmessage = event => say(event.data)</script><iframe src='" + server.Address("/frame") +
         "'></iframe>");
    // The message of the frame and the end of loading race each other, so their order is left
    // open.
    EXPECT_THAT(Hear(2), testing::UnorderedElementsAre("undefined", "loaded"));

    m_View->Execute("location.href = " + Script::Literal(server.Address("/elsewhere")));
    WaitFor([&] { return m_Log.Count("may not leave") == 1; });
    // A change of the hash stays within the document and is allowed. `open` returns null because
    // no second window is given, and the address shows that the page is still in place.
    m_View->Execute("location.hash = 'route'; say(open('index.html')); say(location.href)");
    EXPECT_THAT(Hear(2), ElementsAre("null", "quarro://here/index.html#route"));

    // Nothing can stop a page from going blank, but it is brought back, and the blank one is not announced.
    m_View->Execute("location.href = 'about:blank'");
    // The frame speaks again because the page was loaded afresh, with its bindings restored.
    EXPECT_THAT(Hear(2), testing::UnorderedElementsAre("undefined", "loaded"));
}

TEST_F(WebKitViewTest, ReportsAPageThatCannotBeHadAndStaysOnTheOldOne)
{
    FakeWebServer server;
    Load("");
    Hear();
    // A file that does not exist, a port on which nothing may be listening for this to hold, a 404
    // reply and an empty address must all end in the same single word.
    for (const std::string& address : std::vector<std::string>{"quarro://there/index.html", "http://127.0.0.1:9999/",
                                                               server.Address("/missing"), ""}) {
        m_View->Load(address);
        EXPECT_THAT(Hear(), ElementsAre("failed")) << address;
        // The old page must still run scripts, and its binding of `Say` must have outlived the
        // failed load.
        m_View->Execute("say('still here')");
        EXPECT_THAT(Hear(), ElementsAre("still here")) << address;
    }

    server.Serve("/old", {.Status = 302, .Headers = {{"Location", "/new"}}});
    server.Serve("/new", "<p>Remote");
    // The game itself may load a remote address, though a page may not go there. The redirect is
    // followed and announced as one load.
    m_View->Load(server.Address("/old"));
    EXPECT_THAT(Hear(), ElementsAre("loaded"));
}

TEST_F(WebKitViewTest, TakesKeysClicksAndFingersAndTellsWhenATextFieldHasThem)
{
    // With no margin the field covers 100 by 50 from the corner, so (50, 25) is its middle and
    // (150, 80) is empty page.
    Load(R"html(<body style="margin: 0"><input style="width: 100px; height: 50px" oninput="say(value)">
        <script>addEventListener('touchstart', event => say(event.touches.length + ' fingers'))</script>)html");
    Hear();

    // A right click on the empty part says nothing, and must not keep the left click after it from
    // reaching the field.
    Click({150.0f, 80.0f}, MouseButton::Right);
    Click({50.0f, 25.0f}, MouseButton::Left);
    EXPECT_THAT(Hear(), ElementsAre("text"));
    // The character decides what is typed, not the key code: the Z key gives `я` here. Backspace
    // carries no character and works by its code, leaving the field empty.
    m_View->SendInput(KeyEvent{.Code = Key::Z, .Pressed = true, .Character = U'я'});
    m_View->SendInput(KeyEvent{.Code = Key::Backspace, .Pressed = true});
    EXPECT_THAT(Hear(2), ElementsAre("я", ""));
    // The focus ends here with no click or key behind it, and the view has to notice all the same.
    m_View->Execute("document.activeElement.remove()");
    EXPECT_THAT(Hear(), ElementsAre("none"));

    m_View->SendInput(TouchEvent{TouchPhase::Start, 0, {10.0f, 10.0f}});
    // The first finger is still down when the second lands, so the page counts two.
    m_View->SendInput(TouchEvent{TouchPhase::Start, 1, {90.0f, 10.0f}});
    EXPECT_THAT(Hear(2), ElementsAre("1 fingers", "2 fingers"));
}

TEST_F(WebKitViewTest, KeepsKeysClicksAndFingersInTheOrderTheyHappened)
{
    // The field is at the top left, the second field below it and the button to its right. The
    // second field speaks only from two characters on, so "ok" arrives without an "o" before it.
    Load(
        R"html(<body style="margin: 0"><style>input, button { position: fixed; width: 100px; height: 50px; top: 0 }</style>
        <input id="field" style="left: 0"><input id="other" style="left: 0; top: 50px" oninput="value.length > 1 && say(value)">
        <button style="left: 100px" onmousedown="say('clicked ' + field.value)"
                ontouchstart="say('touched ' + field.value)"></button>)html");
    Hear();
    const auto type = [&](std::string_view text) {
        for (const char character : text) {
            m_View->SendInput(KeyEvent{.Code = Key::Unknown, .Pressed = true, .Character = char32_t(character)});
            m_View->SendInput(KeyEvent{.Code = Key::Unknown, .Pressed = false});
        }
    };
    // Waits for a word that begins as asked and throws away all others heard so far, such as
    // changes of focus that do not matter here.
    const auto hearFirst = [&](std::string_view beginning) {
        // The search is repeated each time because new words may move the list and leave an old
        // iterator dangling.
        const auto found = [&] {
            return std::ranges::find_if(m_Heard, [&](const std::string& word) { return word.starts_with(beginning); });
        };
        WaitFor([&] { return found() != m_Heard.end(); });
        const std::string word = *found();
        m_Heard.clear();
        return word;
    };
    const Vec2 name(50.0f, 25.0f);
    const Vec2 button(150.0f, 25.0f);
    const Vec2 other(50.0f, 75.0f);

    Click(name, MouseButton::Left);
    hearFirst("text");
    type("Newcomer");
    // Nothing is awaited between the keys and the click, so the order rests on the view alone. A
    // click that overtook the keys would report only part of the name.
    m_View->SendInput(MouseMoveEvent{button});
    Click(button, MouseButton::Left);
    EXPECT_EQ(hearFirst("clicked"), "clicked Newcomer") << "the click waits for the keys before it";

    m_View->SendInput(MouseMoveEvent{other});
    Click(other, MouseButton::Left);
    // The keys are sent before the focus has been seen to move; going ahead of the click, they
    // would miss the second field.
    type("ok");
    EXPECT_EQ(hearFirst("o"), "ok") << "and the keys wait for the click before them";

    Click(name, MouseButton::Left);
    hearFirst("text");
    // Waiting for "empty" makes sure that the old name is gone before the next keys are typed, or
    // the clearing could wipe out some of them.
    m_View->Execute("field.value = ''; say('empty')");
    hearFirst("empty");
    type("again");
    m_View->SendInput(TouchEvent{TouchPhase::Start, 0, button});
    m_View->SendInput(TouchEvent{TouchPhase::End, 0, button});
    EXPECT_EQ(hearFirst("touched"), "touched again") << "so does a finger";
}

// Presses in places where the page gets no mouse event must not hold back the keys typed after
// them. The window is split into four parts of 100 by 50, one for each kind of place, and whoever
// has the focus passes its keys on to `say`, directly or through the parent page.
TEST_F(WebKitViewTest, HandsOnTheKeysTypedRightAfterAPressThatNoMouseEventTellsThePageOf)
{
    // Every frame says which keys it takes, wherever the press left the focus.
    const std::string hearKeys =
        "<script>addEventListener('keydown', event => parent.postMessage(event.key, '*'))</script>"
        "<body style='margin: 0'><button disabled style='width: 100px; height: 50px'></button>";
    Files::Write(m_Folder / "here/frame.html", hearKeys);
    FakeWebServer server;
    server.Serve("/frame", hearKeys);
    // Cancelling `pointerdown` suppresses the mouse events that would follow it. The last script
    // hands the focus back to an element of the page whenever a frame takes it.
    Load(R"html(<body style="margin: 0"><script>onmessage = event => say(event.data);
            addEventListener('keydown', event => say(event.key))</script>
        <style>div, iframe { position: fixed; border: 0; width: 100px; height: 50px }</style>
        <div style="left: 0; top: 0" onpointerdown="event.preventDefault()"></div>
        <iframe src="frame.html" style="left: 100px; top: 0"></iframe>
        <iframe src=")html" +
         server.Address("/frame") + R"html(" style="left: 0; top: 50px"></iframe>
        <iframe sandbox srcdoc="<body style='margin: 0'>" style="left: 100px; top: 50px"></iframe>
        <div id="field" tabindex="0"></div>
        <script>addEventListener('blur', () => setTimeout(() => field.focus()))</script>)html");
    EXPECT_THAT(Hear(), ElementsAre("loaded"));

    const auto press = [&](MouseButton button, bool isDown, const Vec2& position) {
        m_View->SendInput(MouseButtonEvent{button, isDown, position});
    };
    const Vec2 dragging(50.0f, 25.0f);
    const Vec2 inFrame(150.0f, 25.0f);
    const Vec2 inForeignFrame(50.0f, 75.0f);
    const Vec2 inFrameWithoutScripts(150.0f, 75.0f);
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a click on a page that cancels pointerdown", [&] { Click(dragging, MouseButton::Left); }},
        {"a button pressed while another is held there",
         [&] {
             // While one button is held, a second press raises no new `pointerdown`, so the page
             // hears of it neither that way nor by a mouse event.
             press(MouseButton::Left, true, dragging);
             Click(dragging, MouseButton::Right);
             press(MouseButton::Left, false, dragging);
         }},
        {"a click on a disabled control in a frame", [&] { Click(inFrame, MouseButton::Left); }},
        {"a click on a disabled control in a frame from elsewhere", [&] { Click(inForeignFrame, MouseButton::Left); }},
        // The page takes the focus back from a frame that could not say which keys it takes.
        {"a click on a frame that may run no script", [&] { Click(inFrameWithoutScripts, MouseButton::Left); }},
    };
    for (const auto& [name, pressing] : cases) {
        pressing();
        for (const char character : std::string_view("abcd")) {
            m_View->SendInput(KeyEvent{.Code = Key::Unknown, .Pressed = true, .Character = char32_t(character)});
            m_View->SendInput(KeyEvent{.Code = Key::Unknown, .Pressed = false});
        }
        int frames = 0;
        // Stops at the first word or after four updates. A key heard on the third update leaves
        // `frames` at 3 and passes; one heard on the fourth, or not at all, leaves 4 and fails.
        for (; m_Heard.empty() && frames <= MaxFramesForKeys; ++frames) {
            m_View->Update();
            std::this_thread::sleep_for(FrameTime);
        }
        EXPECT_LE(frames, MaxFramesForKeys) << name;
        // The remaining letters may take longer, and waiting for all four keeps late ones out of
        // the next case.
        EXPECT_THAT(Hear(4), ElementsAre("a", "b", "c", "d")) << name;
    }
}

TEST_F(WebKitViewTest, PaintsWithAlphaAtTheWindowsSize)
{
    // The box covers the upper half and leaves the lower half transparent.
    Load("<div style='position: fixed; inset: 0 0 50% 0; background: rgba(255, 0, 0, 0.4)'></div>");
    Hear();
    m_View->SendInput(ResizeEvent{120, 60});

    // Taken once and read after every update, so the view has to keep its frames in this same
    // object.
    const HtmlFrame& frame = m_View->Frame();
    // Gives the four bytes of the first pixel in a row, counting on rows of 120 pixels with no
    // padding.
    const auto pixel = [&](std::size_t row) { return std::span(frame.Pixels).subspan(row * 120 * 4, 4); };
    // The size is compared first, so that no pixel is read from a buffer of other dimensions. Of
    // the 60 rows, row 10 lies in the painted half and row 40 in the clear one.
    WaitFor([&] { return frame.Width == 120 && frame.Height == 60 && pixel(10)[3] != 0 && pixel(40)[3] == 0; });
    // Colour is multiplied by alpha and red is the third byte: 0.4 of 255 is 102 for both.
    EXPECT_THAT(pixel(10), ElementsAre(0, 0, 102, 102));
}

} // namespace
} // namespace Quarro::Testing
