/*
 * Takes the loading page through a download question, its progress and an error, and reads back
 * the text it shows.
 */
#include "tests/sandbox/page/LivePage.h"

namespace Quarro {

namespace {

using LoadingPageLook = Testing::LivePage;

TEST_F(LoadingPageLook, KeepsItsQuestionUpAndShowsErrorsAsText)
{
    Open("built-in", {"UpdateDownloadConfirmed"});
    // The size counts in kilobytes of 1024, so 3584 / 1024 reads 3.5 MB.
    Raise("ShowDownloadConfirmation", 3584);
    Run("interface('Loading').update('check', 100)");
    EXPECT_EQ(TextOf("#message"), "Download 3.5 MB to start playing.");
    Click("#confirm");
    ASSERT_TRUE(Hears("UpdateDownloadConfirmed()"));

    Run("App.showLoading(); interface('Loading').update('download', 40, 2048)");
    EXPECT_EQ(TextOf("#figures"), "2.0 MB/s  ·  40%");

    // The line break parts the title from the message, and the escaped tag must come out as plain
    // characters.
    Run("interface('Loading').state = 'custom'; interface('Loading').stateText = 'Ошибка<br>&lt;b&gt;404';");
    EXPECT_TRUE(Shows("#dialog"));
    EXPECT_EQ(TextOf("#title"), "Ошибка");
    EXPECT_EQ(TextOf("#message"), "<b>404");
}

} // namespace

} // namespace Quarro
