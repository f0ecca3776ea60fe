/*
 * Runs an HTTP client against a fake web server and checks what comes back. Each test first
 * registers the paths it needs, then sends requests through a helper that runs frames until the
 * task is done, because a response arrives only while frames run. Bodies go either into the
 * response or to a file in a temporary folder. The last test keeps the task itself, so that it can
 * drop a transfer halfway.
 */
#include "engine/http/HttpClient.h"

#include "engine/base/Files.h"
#include "tests/engine/http/FakeWebServer.h"
#include "tests/support/Patience.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::HasSubstr;

class HttpClientTest : public RuntimeFixture {
protected:
    HttpResponse Send(HttpRequest request)
    {
        Task<HttpResponse> sending = m_Client.Send(std::move(request));
        EXPECT_FALSE(sending.IsDone());
        // The comma operator runs the frames first and then yields the condition, so each check
        // sees fresh progress.
        Await([&] { return RunFrames(), sending.IsDone(); }, "the response");
        return sending.TakeResult();
    }

    FakeWebServer m_Server;
    TemporaryFolder m_Folder;
    HttpClient m_Client;
};

TEST_F(HttpClientTest, FollowsRedirectsAndTellsAFailureStatusFromABrokenTransfer)
{
    m_Server.Serve("/old", {.Body = "Moved", .Status = 302, .Headers = {{"Location", "/new"}}});
    m_Server.Serve("/new", "Here");
    const HttpResponse moved = Send({.Url = m_Server.Address("/old")});
    EXPECT_TRUE(moved.Succeeded());
    EXPECT_EQ(moved.Body, "Here");

    // A 404 is a complete transfer: TransferError stays empty and only Error() names the status.
    // The refused connection below is the opposite case and does fill TransferError.
    const HttpResponse missing = Send({.Url = m_Server.Address("/missing")});
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.TransferError, "");
    EXPECT_THAT(missing.Error(), HasSubstr("404"));

    EXPECT_NE(Send({.Url = "http://127.0.0.1:1/"}).TransferError, "");
}

TEST_F(HttpClientTest, RefusesWhatIsNotAWebRequest)
{
    Files::Write(m_Folder / "secret", "secret");
    const std::string local = "file://" + (m_Folder / "secret").string();
    m_Server.Serve("/trap", {.Status = 302, .Headers = {{"Location", local}}});
    m_Server.Serve("/", "Here");

    // In order: a local file, a redirect to that file, an address without its scheme, an address
    // with a NUL inside, and line breaks in a header's value and in its name.
    const HttpRequest requests[] = {
        {.Url = local},
        {.Url = m_Server.Address("/trap")},
        {.Url = m_Server.Address("/").substr(std::string("http://").size())},
        {.Url = m_Server.Address("/") + '\0' + "more"},
        {.Url = m_Server.Address("/"), .Headers = {{"Token", "a\r\nHost: elsewhere"}}},
        {.Url = m_Server.Address("/"), .Headers = {{"Host: elsewhere\nToken", "a"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Send(request);
        EXPECT_FALSE(response.Succeeded()) << request.Url;
        EXPECT_EQ(response.Body, "");
    }
    // Only "/trap" gets as far as the server. The other five are turned down before anything is
    // sent, and the redirect is not followed.
    EXPECT_EQ(m_Server.Requests().size(), 1U);
}

TEST_F(HttpClientTest, SavesOnlyTheBodyOfASuccess)
{
    const std::filesystem::path file = m_Folder / "new/folder/file";
    m_Server.Serve("/full", "Twelve bytes");
    m_Server.Serve("/empty", "");

    const auto received = std::make_shared<std::atomic<std::int64_t>>();
    EXPECT_TRUE(Send({.Url = m_Server.Address("/full"), .SaveTo = file, .ReceivedBytes = received}).Succeeded());
    EXPECT_EQ(*received, 12);
    // A 404 aimed at the same path must leave the twelve bytes there, whereas the empty success
    // below replaces them with an empty file.
    EXPECT_FALSE(Send({.Url = m_Server.Address("/missing"), .SaveTo = file}).Succeeded());
    EXPECT_EQ(Files::Read(file), "Twelve bytes");
    EXPECT_TRUE(Send({.Url = m_Server.Address("/empty"), .SaveTo = file}).Succeeded());
    EXPECT_EQ(Files::Read(file), "");

    // On Linux each write to /dev/full fails as if the disk were full.
    EXPECT_THAT(Send({.Url = m_Server.Address("/full"), .SaveTo = "/dev/full"}).Error(), HasSubstr("No space"));
    // The body has 12 bytes, one more than allowed.
    EXPECT_TRUE(Send({.Url = m_Server.Address("/full"), .SaveTo = file, .MaxBodyBytes = 11}).IsTooLarge);
}

TEST_F(HttpClientTest, GivesUpOnAServerThatFallsSilentAndOnARequestThatNobodyWants)
{
    m_Server.Serve("/slow", {.Body = "Half of it", .Stalls = true});
    const std::string address = m_Server.Address("/slow");
    EXPECT_THAT(Send({.Url = address, .SilenceSeconds = 0.2f, .TotalSeconds = 0.0f}).Error(), HasSubstr("in time"));
    EXPECT_THAT(Send({.Url = address, .TotalSeconds = 0.2f}).Error(), HasSubstr("in time"));

    const auto received = std::make_shared<std::atomic<std::int64_t>>();
    // With 1000 s of silence allowed, that limit cannot be what ends this transfer.
    Task<HttpResponse> dropped = m_Client.Send({.Url = address, .ReceivedBytes = received, .SilenceSeconds = 1000.0f});
    Await([&] { return *received > 0; }, "the first half");
    dropped = {};
    // Once the count is back to 1, only the test still holds the counter, so the dropped transfer
    // has let go of its share.
    Await([&] { return received.use_count() == 1; }, "the transfer to go");
}

} // namespace
} // namespace Quarro::Testing
