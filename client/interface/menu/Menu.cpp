/*
 * Connects the page's main menu with the saved preferences, the settings and the network. Load
 * sends the page its data after one request for the online count, and only then binds the page's
 * StartGame event. Open shows the menu and repeats that request on an interval, whose presence
 * also tells StartGame that no game has started yet. The player's choice travels through
 * Preferences: SaveConnectInfo or AutoLogin writes it, and StartGame reads it back.
 */
#include "client/interface/menu/Menu.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/PageSettings.h"
#include "client/core/settings/Settings.h"
#include "client/interface/menu/AutoLogin.h"
#include "client/interface/menu/ServerList.h"
#include "client/network/NetworkClient.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

namespace Quarro {
namespace {

/// How often the count is asked for, and how long an answer may take: the server list waits for the first.
constexpr float OnlineSeconds = 5.0f;
// The key in online.json that holds the count.
constexpr const char* OnlineMember = "quarro_new";

std::string CommitOnline(std::string_view online)
{
    // The value goes in as script, unquoted. An empty string leaves only a trailing comma, which
    // JavaScript accepts in a call, so the page gets undefined for a count that could not be had.
    return fmt::format("App.$store.commit('menu/setOnline', {});", online);
}

std::string SavedNickName()
{
    return Preferences::Get().GetString(ServerList::NickNameKey);
}

// The name comes separately because the local player's is taken from the network client, not from
// the score.
Json Describe(const Global::Pooling::PlayerScore& player, const std::string& name)
{
    return {{"id", player.ID}, {"name", name}, {"score", player.Score}, {"ping", player.Ping}};
}

} // namespace

Menu::Menu() : m_SettingsApplied(Settings::OnApplied.Subscribe(&UpdateSettings)) {}

void Menu::Load()
{
    m_Routines.Start(SendData());
}

void Menu::Open()
{
    WebViewSystem::RegisterForEvent("SaveConnectInfo", SaveConnectInfo);
    WebViewSystem::ExecuteJavaScript("interface('Menu').setPage('welcome');showInterface('Menu');");
    // Must be set before the automatic login below, since StartGame takes a missing interval to
    // mean that an earlier game has to be reset.
    m_UpdateOnlineInterval.emplace(OnlineSeconds, [this] { m_Routines.Start(UpdateOnline()); });

    if (AutoLogin* const login = Game::Instance().Object().GetComponent<AutoLogin>(); login && login->Enabled) {
        // The choice has to be saved first, as StartGame reads both the server and the nickname
        // from Preferences.
        login->ChooseForPlayer();
        login->ProcessLogin();
        StartGame();
    }
}

void Menu::UpdateSettings()
{
    const auto commit = [](const std::string& settings) {
        WebViewSystem::ExecuteJavaScript(fmt::format("App.$store.commit('settings/setSettings', {})", settings));
    };
    commit(PageSettings::Write(Settings::Current()));
    // The controls are already script text, so they go in a second commit as they are; the doubled
    // braces are fmt's escape for single ones.
    if (const std::optional<std::string>& controls = Settings::Controls())
        commit(fmt::format("{{controls: {}}}", *controls));
}

Routine Menu::SendData()
{
    const std::string servers = DumpJson(ServerList::Listed());
    // The rest waits here, for at most the request's 5 seconds. A failure gives an empty string
    // and does not stop the menu from being filled.
    const std::string online = co_await GetOnline();

    WebViewSystem::ExecuteJavaScript(
        fmt::format("App.$store.commit('menu/setServers', {});{}App.$store.commit('menu/setNickName', {});"
                    "App.$store.commit('menu/setSelectedServer', {});window.App.isDevelopment = {};",
                    servers, CommitOnline(online), Script::Literal(SavedNickName()),
                    Script::Literal(ServerList::ShownChoice()), Settings::Current().UseDevelopmentMode));
    // Bound only after the store is filled, so the page cannot start a game before it has the
    // server list.
    RegisterBindings();
    UpdateSettings();
}

Routine Menu::UpdateOnline()
{
    WebViewSystem::ExecuteJavaScript(CommitOnline(co_await GetOnline()));
}

Task<std::string> Menu::GetOnline()
{
    const HttpResponse response = co_await HttpClient::Get().Send(
        {.Url = Config::ServerAddress() + "/online.json", .TotalSeconds = OnlineSeconds});
    const std::optional<Json> document = TryParseJson(response.Body);
    // A body that is not JSON, or is JSON but not an object with this key, ends in the error below
    // even when the request itself succeeded.
    if (response.Succeeded() && document && document->contains(OnlineMember))
        co_return DumpJson(document->at(OnlineMember));

    Log::Error("Failed to load online.json. Reason: {}", response.Succeeded() ? "It holds no count" : response.Error());
    co_return std::string();
}

void Menu::RegisterBindings()
{
    WebViewSystem::RegisterForEvent("StartGame", [this] { StartGame(); });
    WebViewSystem::RegisterForEvent("UpdatePlayersList", UpdatePlayersList);
    WebViewSystem::RegisterForEvent("UpdatePlayers", UpdatePlayers);
}

void Menu::SaveConnectInfo(const std::string& server, const std::string& nickName)
{
    Preferences& store = Preferences::Get();
    store.SetString(ServerList::ServerKey, server);
    store.SetString(ServerList::NickNameKey, nickName);
    store.Flush();
}

void Menu::StartGame()
{
    Network::NetworkClient& network = Game::Network();
    // A repeated request during a session does nothing, so it cannot reset the running world.
    if (network.IsSessionActive())
        return;
    // This throws when the saved server is missing or malformed. Nothing has changed by then: the
    // interval still runs and no service has been started, so the player can choose again.
    const ServerEntry server = ServerList::Chosen();

    if (m_UpdateOnlineInterval) {
        // Ends the polling and marks the first game as started; later calls take the other branch,
        // and the services are set up just once.
        m_UpdateOnlineInterval.reset();
        SetupServices();
    } else {
        // The server has ended the session before this one, and its world is still standing.
        Game::Reset();
    }
    Game::StartGame();
    network.Connect(server.Host, server.Port, server.Password, SavedNickName());
}

void Menu::SetupServices() const
{
    OnStartServices.Raise();
    OnStartAnalytics.Raise();
}

void Menu::UpdatePlayersList()
{
    Json players = Json::array();
    for (const Global::Pooling::PlayerScore& player : Pools::Players().RemoteScores())
        players.push_back(Describe(player, player.Name));

    // The count covers the remote players only: with three others in the game it is 3, and the
    // local player stands apart under "local".
    const Json list = {{"count", players.size()},
                       {"local", Describe(Pools::Players().LocalScore(), Game::Network().NickName())},
                       {"players", players}};
    WebViewSystem::ExecuteJavaScript(fmt::format("window.onUpdatePlayersList({})", DumpJson(list)));
}

void Menu::UpdatePlayers()
{
    using namespace Network;
    // Only asks the server for fresh figures, with an empty packet. The page gets what the pool
    // holds when it raises UpdatePlayersList.
    Game::Network().SendRPC(RPC_Type::UpdateScoresAndPings, PacketData::Create(), PacketPriority::MEDIUM_PRIORITY,
                            PacketReliability::RELIABLE);
}

} // namespace Quarro
