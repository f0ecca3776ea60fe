/*
 * Plays the page's side of three client services, photo uploads, a native keyboard and links, and
 * tests case mapping on its own at the end. A test emits an event as the page would, then reads
 * the scripts sent back, the requests at the fake server, or the log. Uploads and opened links end
 * some time after their event, so those tests wait for a sign of the end before checking the rest.
 */
#include "client/core/page/TextTransformationManager.h"
#include "client/core/settings/Settings.h"
#include "engine/base/Files.h"
#include "tests/client/core/RootFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PageServicesTest : public RootFixture {
protected:
    PageServicesTest()
    {
        Files::Write(Config::WebViewPath() / "photo/0.png", "first");
        Files::Write(Config::WebViewPath() / "photo/1.png", "second");
        // The apostrophe shows whether the answer is escaped for the page's script, and 201
        // whether the status is passed on as it came.
        m_Web.Serve("/album", {.Body = "it's in", .Status = 201});
    }

    /// What the page is told in the frame of these events.
    std::vector<std::string> After(std::initializer_list<DeviceEvent> events)
    {
        m_Page->Scripts.clear();
        for (const DeviceEvent& event : events)
            m_Window.Inject(event);
        RunFrames();
        return m_Page->Scripts;
    }

    static KeyEvent Press(Key key, char32_t character = 0)
    {
        return {.Code = key, .Pressed = true, .Character = character};
    }
};

TEST_F(PageServicesTest, UploadsPhotosAsAFormAndPassesTheAnswerOn)
{
    // `Count` is a number in the JSON but must arrive as the header text `2`. The 5 comes back
    // first in the answer.
    m_Page->Emit("UploadPhotos", 5, m_Web.Address("/album"), R"({"Token": "secret", "Count": 2})",
                 R"(["photo/0.png", "photo/1.png"])");
    WaitFor([&] { return m_Page->Count("WebRequestCompleted") == 1; });
    EXPECT_THAT(m_Page->Scripts.back(), HasSubstr(R"([5, 201, 'it\'s in'])"));

    const FakeWebServer::Request request = m_Web.Requests().at(0);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Headers.at("Token"), "secret");
    EXPECT_EQ(request.Headers.at("Count"), "2");
    using Section = FakeWebServer::Section;
    // Both parts carry the same field and file name, whatever the files are called on disk, so
    // only order and bytes tell them apart.
    EXPECT_THAT(request.Form, ElementsAre(Section{"photo", "photo.png", "image/png", "first"},
                                          Section{"photo", "photo.png", "image/png", "second"}));
}

TEST_F(PageServicesTest, AnUploadThatIsUnsafeOrFailsIsOnlyLoggedAndWithoutItsSecrets)
{
    Files::Write(m_Folder / "private", "private");
    fs::create_symlink(m_Folder / "private", Config::WebViewPath() / "link");
    const std::string album = m_Web.Address("/album");
    const std::string token = R"({"Token": "secret"})";
    const std::string photo = R"(["photo/0.png"])";
    // The first three name a file outside the page's folder: by a relative path, a link and an
    // absolute path. One missing photo stops the whole upload, even beside a good one. The `\r\n`
    // is a JSON escape, so the parsed header value holds a real line break.
    const std::array<std::string, 3> uploads[] = {
        {album, token, R"(["../../../private"])"},
        {album, token, R"(["link"])"},
        {album, token, DumpJson(Json::array({m_Folder / "private"}))},
        {album, token, R"(["photo/0.png", "photo/missing.png"])"},
        {album, token, R"("photo/0.png")"},
        {album, R"({"Token": "secret\r\nHost: elsewhere"})", photo},
        {album, R"({"Token": "secret)", photo},
        {"file://" + (m_Folder / "secret").string(), token, photo},
        {m_Web.Address("/missing?secret"), token, photo},
    };
    for (const auto& [url, headers, files] : uploads)
        m_Page->Emit("UploadPhotos", 1, url, headers, files);

    WaitFor([&] { return m_Log.Failures().size() == std::size(uploads); });
    EXPECT_EQ(m_Web.Count("/album"), 0);
    EXPECT_EQ(m_Page->Count("WebRequestCompleted"), 0);
    EXPECT_EQ(m_Log.Count("secret"), 0);
}

TEST_F(PageServicesTest, TheSystemsKeyboardGivesItsTextOnlyWhenDone)
{
    Settings::Edit().UseNativeKeyboard = true;
    m_Page->FocusTextField(true);
    EXPECT_EQ(m_Page->Count("postMessage({type: 'openKeyboard'"), 1);
    m_Page->Emit("OpenKeyboard", "дa!");
    m_Page->Scripts.clear();
    m_Page->FocusTextField(true);
    EXPECT_THAT(m_Page->Scripts, ElementsAre("window.setInputFocus(true)"));

    // Two backspaces cut the three characters to one, the quote makes two, and Enter sends them.
    // The x after Enter must go nowhere.
    EXPECT_THAT(After({Press(Key::Backspace), Press(Key::Backspace), Press(Key::Quote, U'\''), Press(Key::Enter),
                       Press(Key::X, U'x')}),
                ElementsAre(R"(window.nativeKeyboardInput('д\''))", "window.hideKeyboard()"));

    for (const DeviceEvent& cancel : {DeviceEvent(Press(Key::Escape)), DeviceEvent(FocusEvent{false})}) {
        m_Page->Emit("OpenKeyboard", "text");
        EXPECT_THAT(After({cancel}), ElementsAre("window.hideKeyboard()"));
    }
    m_Page->Emit("OpenKeyboard", "text");
    m_Page->FocusTextField(false);
    // The scripts of the focus event are cleared here, so the hiding that is seen comes with the
    // next frame.
    EXPECT_THAT(After({}), ElementsAre("window.hideKeyboard()"));
}

TEST_F(PageServicesTest, OpensUrlsAndNothingElse)
{
    const fs::path opened = m_Folder / "opened";
    // Takes the place of the system's opener and appends its argument count and first argument.
    // The `1` expected below shows that an address with a space, `;` and `$(d)` arrives whole, as
    // one argument.
    Files::Write(m_Folder / "bin/xdg-open", fmt::format("#!/bin/sh\necho \"$# $1\" >>'{}'\n", opened.string()));
    fs::permissions(m_Folder / "bin/xdg-open", fs::perms::owner_all);
    const std::string usualPath = std::getenv("PATH");
    setenv("PATH", (m_Folder / "bin").c_str(), 1);

    for (const char* const link :
         {"", "/etc/passwd", "FILE:///etc/passwd", "--help", "./a:b", "http://a/\n", "https://a/?b c;$(d)"})
        m_Page->Emit("OpenLink", link);
    setenv("PATH", usualPath.c_str(), 1);

    // The shell creates the file before `echo` fills it, so its existence alone would be too early
    // a sign.
    WaitFor([&] { return !Files::TryRead(opened).value_or("").empty(); });
    EXPECT_EQ(Files::Read(opened), "1 https://a/?b c;$(d)\n");
    EXPECT_EQ(m_Log.Count("Refused to open"), 6);
}

TEST(TextTransformation, MapsCaseInAnyScript)
{
    using enum TextTransformationManager::Operation;
    const auto map = [](TextTransformationManager::Operation operation) {
        // Has to be overwritten in each case: `None` succeeds too, and leaves an empty text.
        std::string result = "stale";
        EXPECT_TRUE(TextTransformationManager::CaseMapCharacters(operation, "iT's приВЕТ-мир", result));
        return result;
    };
    EXPECT_EQ(map(Uppercase), "IT'S ПРИВЕТ-МИР");
    EXPECT_EQ(map(Lowercase), "it's привет-мир");
    // A hyphen starts a new word but an apostrophe does not, so the `s` stays small.
    EXPECT_EQ(map(Capitalize), "It's Привет-Мир");
    EXPECT_EQ(map(None), "");
}

} // namespace
} // namespace Quarro::Testing
