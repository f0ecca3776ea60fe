/*
 * Opens the menu on a fake page and checks the scripts that fill its store. Server data comes from
 * the game's main info, the player's choices from the preferences and the online count from a web
 * request, so the filling script arrives some time after the menu is shown. Events emitted by the
 * page then change settings or try to start a game.
 */
#include "client/interface/menu/Menu.h"

#include "client/core/settings/Settings.h"
#include "client/interface/menu/ServerList.h"
#include "client/network/NetworkClient.h"
#include "engine/base/Files.h"
#include "tests/client/core/RootFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MenuTest : public RootFixture {
protected:
    MenuTest() { Configure(true); }

    // The menu has to go before the fixture takes down what it uses.
    void TearDown() override
    {
        m_Menu.reset();
        RootFixture::TearDown();
    }

    static void Configure(bool isReleased)
    {
        // None of these entries can be joined: 1 has no address, and the port 70000 of 2 is above
        // 65535. T and L appear only under the development conditions tested below. The listing
        // keeps this order, with 2 before 1.
        const Json servers = ParseJson(R"({"2": {"ip": "h", "port": 70000}, "T": {}, "1": {"port": 1}, "L": {}})");
        Game::SetMainInfo({{"servers", servers}, {"released", isReleased}});
    }

    /// Gives the script that fills the store.
    std::string Open()
    {
        m_Page->FinishLoading();
        // Replaces any earlier menu, so a test can open it several times and have settings read
        // anew.
        m_Menu.emplace().Load();
        m_Menu->Open();
        EXPECT_EQ(m_Page->Scripts.back(), "interface('Menu').setPage('welcome');showInterface('Menu');");
        // With the opening script removed, the wait below ends at the first script that follows
        // it.
        m_Page->Scripts.clear();
        WaitFor([&] { return !m_Page->Scripts.empty(); });
        return m_Page->Scripts.front();
    }

    std::optional<Menu> m_Menu;
};

TEST_F(MenuTest, HandsThePageItsDataAndKeepsTheCountFresh)
{
    m_Web.Serve("/online.json", R"({"quarro_new": 12})");
    // Holds a quote and a trailing backslash, both of which must be escaped to keep the script's
    // string intact.
    m_Store.SetString("NickName", R"(O'Neil\)");
    m_Store.SetString("Server", "2");
    EXPECT_EQ(Open(), R"(App.$store.commit('menu/setServers', {"2":{"ip":"h","port":70000},"1":{"port":1}});)"
                      R"(App.$store.commit('menu/setOnline', 12);App.$store.commit('menu/setNickName', 'O\'Neil\\');)"
                      R"(App.$store.commit('menu/setSelectedServer', '2');window.App.isDevelopment = false;)");

    m_Web.Serve("/online.json", R"({"quarro_new": "');many"})");
    // The intervals are advanced on each poll, so that the repeated count request gets its turn.
    WaitFor([&] { return Intervals::Update(), m_Page->Count("many") > 0; });
    EXPECT_THAT(m_Page->Scripts, Contains(R"js(App.$store.commit('menu/setOnline', "');many");)js"));
}

TEST_F(MenuTest, OpensWithoutACount)
{
    // An empty document, an array and an object without the expected key each log one failure, and
    // the menu still opens with the count left blank.
    for (const char* const document : {"", "[1]", R"({"other": 1})"}) {
        m_Web.Serve("/online.json", document);
        EXPECT_THAT(Open(), HasSubstr("App.$store.commit('menu/setOnline', );"));
    }
    EXPECT_EQ(m_Log.Count("Failed to load online.json. Reason: "), 3);
}

TEST_F(MenuTest, ShowsTheDevelopersServersToDevelopers)
{
    m_Store.SetString("Server", "T");
    Configure(false);
    // T is listed while the game is unreleased, but the stored choice of it falls back to -1.
    EXPECT_THAT(Open(), AllOf(HasSubstr(R"("T":{})"), HasSubstr("'menu/setSelectedServer', '-1'")));

    Configure(true);
    m_Page->Emit("ActivateDevelopmentMode");
    EXPECT_THAT(Files::TryRead(m_Folder / "Preferences.json").value_or(""),
                HasSubstr(R"("Settings.UseDevelopmentMode": 1)"));
    // The mode was saved to the preferences, so the newly created menu finds it there and accepts
    // T as the choice.
    EXPECT_THAT(Open(), AllOf(HasSubstr(R"("L":{})"), HasSubstr("'T');window.App.isDevelopment = true;")));
}

TEST_F(MenuTest, StartsNoGameWithoutAUsableServer)
{
    const auto& network = SceneObject::Create("Network").AddComponent<Network::NetworkClient>();
    m_Web.Serve("/online.json", R"({"quarro_new": 0})");
    Open();
    // Respectively no server at all, one without an address and one with a port out of range; each
    // logs one failure.
    for (const char* const server : {"-1", "1", "2"}) {
        m_Page->Emit("SaveConnectInfo", server, "Alice");
        m_Page->Emit("StartGame");
    }
    EXPECT_EQ(m_Log.Failures().size(), 3U);
    EXPECT_FALSE(network.IsSessionActive());
    EXPECT_EQ(m_Page->Count("Quarro Online"), 0);
}

} // namespace
} // namespace Quarro::Testing
