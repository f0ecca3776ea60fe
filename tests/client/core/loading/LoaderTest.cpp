/*
 * Follows the loader from fetching the configuration to the first thing it tells the page, with a
 * fake web server and a fake page at either end. The configuration is fetched by update channel, a
 * block is chosen by application version, and then the installed resources are compared with the
 * published ones. The result is read from the scripts that the page was sent, so the tests compare
 * whole commands or parts of them.
 */
#include "client/core/loading/Loader.h"

#include "client/core/settings/Settings.h"
#include "engine/base/Files.h"
#include "tests/client/core/RootFixture.h"
#include "tests/client/core/update/ResourceHost.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(VersionConfig, IsTheFirstBlockThatIsNotForALaterVersion)
{
    const auto choose = [](const char* document, const char* application) {
        const Json config = ParseJson(document);
        const Json* const block = Loader::GetVersionConfig(config, application);
        // 0 stands for no suitable block, so the documents below use other numbers.
        return block ? block->get<int>() : 0;
    };
    // Blocks are tried in the order of the document. For 1.7 both 2.0 and 1.10 are later, since 10
    // is more than 7 as a number though not as text, and 1.5 is taken.
    const char* const newestFirst = R"({"2.0": 20, "1.10": 110, "1.5": 15, "1.0": 10})";
    EXPECT_EQ(choose(newestFirst, "2.0"), 20);
    EXPECT_EQ(choose(newestFirst, "1.7"), 15);
    EXPECT_EQ(choose(newestFirst, "0.9"), 0);
    // The first match wins even if a closer one follows, so the order of the document matters.
    // 1.2.0 counts as later than 1.2, and a key after the match, such as "latest", is never
    // parsed.
    EXPECT_EQ(choose(R"({"1.0": 10, "2.0": 20})", "2.0"), 10);
    EXPECT_EQ(choose(R"({"1.2.0": 120, "1.2": 12})", "1.2"), 12);
    EXPECT_EQ(choose(R"({"1.0": 10, "latest": 1})", "1.0"), 10);
    for (const char* const malformed : {R"({"1": 1})", R"({"1.x": 1})", R"({"1.0.0.0.0": 1})", R"({"1.-1": 1})", "[1]"})
        EXPECT_ANY_THROW(choose(malformed, "1.0")) << malformed;
}

class LoaderTest : public RootFixture {
protected:
    static constexpr const char* Info = "/projects/quarro/main/info.json";

    /// Starts a loader, lets the built-in page take its time, and gives the first thing that the page is told.
    std::string FirstWords()
    {
        m_Page->Scripts.clear();
        SceneObject& object = SceneObject::Create("Loader");
        object.AddComponent<Loader>();
        // The server remembers requests from earlier calls, so only a rise in the count shows that
        // this loader has asked.
        const int before = m_Web.Count("info.json");
        WaitFor([&] { return m_Web.Count("info.json") > before; });
        // Even with the request made, the page must hear nothing until it has finished loading;
        // the ten frames give an early script the chance to show up.
        RunFrames(10);
        EXPECT_THAT(m_Page->Scripts, testing::IsEmpty());

        m_Page->FinishLoading();
        WaitFor([&] { return !m_Page->Scripts.empty(); });
        // The loader goes before the next call starts another, so that two never talk to the same
        // page.
        object.Destroy();
        RunFrames();
        return m_Page->Scripts.front();
    }

    static std::string Error(const std::string& message)
    {
        return "interface('Loading').state = 'custom'; interface('Loading').stateText = 'Произошла ошибка<br>" +
               message + "';";
    }

    ResourceHost m_Host{m_Web};
};

TEST_F(LoaderTest, TriesSixTimesAndFallsBackToTheMainChannelForGood)
{
    // The space is escaped in the address. Three failed tries on this channel are followed by
    // three on the main one, which is also saved in the preferences. The whole series logs a
    // single failure.
    Settings::ChangeUpdateChannel("night build");
    EXPECT_EQ(FirstWords(), Error(""));

    std::vector<std::string> targets;
    for (const FakeWebServer::Request& request : m_Web.Requests())
        targets.push_back(request.Target);
    const char* const own = "/projects/quarro/night%20build/info.json";
    EXPECT_THAT(targets, ElementsAre(own, own, own, Info, Info, Info));
    EXPECT_THAT(Files::Read(m_Folder / "Preferences.json"), HasSubstr("\"main\""));
    EXPECT_EQ(m_Log.Failures().size(), 1U);
}

TEST_F(LoaderTest, SaysSoWhenTheConfigurationIsNonsenseOrForOtherVersions)
{
    Json incomplete = m_Host.Block();
    incomplete.erase("servers");
    // In turn: no JSON, no object, a key that is no version, a block for a later version only, and
    // a block without its servers. They end in the same message.
    for (const std::string& document : {std::string("<html>"), std::string("[]"), DumpJson({{"new", m_Host.Block()}}),
                                        DumpJson({{"99.0", m_Host.Block()}}), DumpJson({{"1.0", incomplete}})}) {
        m_Web.Serve(Info, document);
        EXPECT_EQ(FirstWords(), Error("Не удалось загрузить конфигурацию")) << document;
    }

    // This block has nothing but the Android version, yet the page gets the alert and not the
    // error, so that version is looked at before the rest is required.
    m_Web.Serve(Info, R"({"1.0": {"Android": {"version": "99.1"}}})");
    EXPECT_EQ(FirstWords(), "App.showAlert('99.1')");
}

TEST_F(LoaderTest, UpdatesOnlyResourcesThatAreOlderOrOfNoKnownVersion)
{
    m_Host.AddFile("file", "bytes");
    m_Host.Publish();
    // Resources are updated if the installed version is lower or cannot be read as a number. Space
    // around the number does not matter, and a newer version is left alone.
    const std::pair<const char*, bool> cases[] = {
        {"6", true}, {"", true}, {"seven", true}, {" 7\n", false}, {"8", false}};
    for (const auto& [installed, updates] : cases) {
        Files::Write(Config::ResourcesPath() / "resources_version.txt", installed);
        // Without an update it goes on to the catalogue, which is not there.
        EXPECT_THAT(FirstWords(), HasSubstr(updates ? "ShowDownloadConfirmation" : "catalog_resources.hash"))
            << installed;
    }
}

TEST_F(LoaderTest, FinishesOnceWhenBothModulesHaveReported)
{
    // The root is inactive, so this loader fetches nothing and only the reports below count.
    m_Root.AddComponent<Loader>();
    int finished = 0;
    const Subscription counting = Loader::OnLoadingFinished.Subscribe([&] { ++finished; });
    // A repeated name and an unknown one bring loading no closer to its end: WebView and Main must
    // both report. The second Main comes after the end and must not raise the event again.
    for (const char* const name : {"WebView", "WebView", "Other"})
        Loader::OnModuleLoaded(name);
    EXPECT_FALSE(Loader::HasLoaded());

    Loader::OnModuleLoaded("Main");
    Loader::OnModuleLoaded("Main");
    EXPECT_TRUE(Loader::HasLoaded());
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace Quarro::Testing
