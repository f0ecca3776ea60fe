/*
 * Runs a real client in this process against a game server and a web server, with further clients
 * in processes of their own. The first call that needs the sandbox starts it, and joining goes in
 * order: launch, wait until the server knows the name, wait until the client itself says it plays.
 * Those waits on the server tick this process's client through Pause, since it would otherwise
 * stand still. TearDown ends the other clients, then this one, and only then judges the log.
 */
#include "tests/scenes/support/SceneFixture.h"

#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/SoundSystem.h"
#include "sandbox/web/WebServer.h"
#include "tests/scenes/support/Complaints.h"
#include "tests/support/Paths.h"
#include "tests/support/Patience.h"

#include <algorithm>
#include <csignal>
#include <set>

namespace Quarro::Testing {
namespace {

/// Small, for a software rasteriser's sake, yet large enough to judge a picture by.
constexpr int WindowWidth = 960;
constexpr int WindowHeight = 540;

/// The client's own side of having joined.
void WaitUntilPlaying(GameClient& game, bool isSpawned)
{
    game.WaitForMenu();
    if (!isSpawned)
        return;
    // Pools belong to the process that runs this, so within OtherClient::Run this is the other
    // client's player.
    const Players::LocalPlayer& player = Pools::Players().LocalPlayer();
    game.WaitFor([&] { return player.Object().IsActive() && player.IsCharacterStarted() && !player.IsFreezed(); },
                 "the player to stand in the world");
}

} // namespace

SceneFixture::SceneFixture()
{
    // Set in the body, as m_Folder is declared after m_Launch and does not exist yet when m_Launch
    // is initialised. Endpoint stays empty for CompleteLaunch to fill.
    m_Launch = {.DataFolder = m_Folder / "data",
                .ApplicationFolder = BuildFolder() / "share/quarro",
                .Headless = true,
                .Sound = SoundOutput::None,
                .WindowWidth = WindowWidth,
                .WindowHeight = WindowHeight};
}

// Defined here because the header only declares WebServer, and unique_ptr needs the whole type to
// delete it.
SceneFixture::~SceneFixture() = default;

void SceneFixture::TearDown()
{
    for (OtherClient& other : m_Others) {
        if (!other.Process().ExitCode())
            ExpectOnlyAllowed(other.Failures(), "The other client");
        // The thread sanitizer reports a race and carries on, so only the other client's own output tells of one.
        other.Process().Signal(SIGTERM);
        (void)Eventually([&] { return other.Process().ExitCode().has_value(); });
        EXPECT_THAT(other.Process().Errors(), testing::Not(testing::HasSubstr("WARNING: ThreadSanitizer")))
            << "The other client";
    }
    m_Others.clear();
    // Before the log is judged, so that errors logged while the client shuts down count too.
    Quit();
    ExpectOnlyAllowed(Complaints(m_Log), "The client");
}

Sandbox::GameServer& SceneFixture::Server()
{
    StartSandbox();
    // Null from CrashServer until RestartServer. StartSandbox does not revive it, because it looks
    // at m_Web alone.
    if (!m_Server)
        throw std::logic_error("The server has crashed");
    return *m_Server;
}

std::string SceneFixture::Endpoint()
{
    StartSandbox();
    return m_Web->Endpoint();
}

void SceneFixture::CrashServer()
{
    Sandbox::GameServer::Crash(std::move(m_Server));
}

void SceneFixture::RestartServer()
{
    // The old server must let go of the port before the new one binds it; building first and
    // assigning after would have both alive at once.
    m_Server.reset();
    m_Server = std::make_unique<Sandbox::GameServer>(m_ServerOptions);
}

GameClient& SceneFixture::Launch()
{
    // References from an earlier Launch or Join end here.
    Quit();
    return m_Client.emplace(CompleteLaunch());
}

GameClient& SceneFixture::Join(const std::string& nickName)
{
    // Stays in m_Launch, so a later plain Launch logs in under this name as well.
    m_Launch.AutoLogin = nickName;
    GameClient& game = Launch();
    WaitUntilKnownToServer(nickName);
    WaitUntilPlaying(game, m_ServerOptions.SpawnsPlayers);
    return game;
}

OtherClient& SceneFixture::JoinOther(const std::string& nickName, std::vector<std::string> environment)
{
    LaunchOptions options = CompleteLaunch();
    options.DataFolder = m_Folder / ("data of " + nickName);
    options.AutoLogin = nickName;
    // A list keeps earlier OtherClient references valid as more join. The callback keeps this
    // process's client ticking meanwhile.
    OtherClient& other = m_Others.emplace_back(options, [this] { Pause(); }, std::move(environment));

    WaitUntilKnownToServer(nickName);
    other.Run([](GameClient& game, const Json& isSpawned) { WaitUntilPlaying(game, isSpawned); },
              m_ServerOptions.SpawnsPlayers);
    return other;
}

void SceneFixture::StartSandbox()
{
    // m_Web is made last, so it stands for the whole sandbox being up.
    if (m_Web)
        return;
    m_Server = std::make_unique<Sandbox::GameServer>(m_ServerOptions);
    // Kept for RestartServer, as the relay and the web server go on using this port.
    m_ServerOptions.Port = m_Server->Port();
    if (m_LineFaults)
        m_Line.emplace(m_Server->Port(), *m_LineFaults);
    m_Web = std::make_unique<Sandbox::WebServer>(Sandbox::WebOptions{
        .Folder = BuildFolder() / "endpoint", .GamePort = m_Line ? m_Line->Port() : m_Server->Port()});
}

LaunchOptions SceneFixture::CompleteLaunch()
{
    // A copy, so the sandbox's endpoint never lands in m_Launch. An endpoint set by the test is
    // kept, and then nothing is started here.
    LaunchOptions options = m_Launch;
    if (options.Endpoint.empty())
        options.Endpoint = Endpoint();
    return options;
}

void SceneFixture::Pause()
{
    if (m_Client)
        m_Client->Tick();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void SceneFixture::WaitUntilKnownToServer(const std::string& nickName)
{
    Await([&] { return Server().FindPlayer(nickName).has_value(); }, nickName + " to join", [this] { Pause(); });
}

void SceneFixture::ExpectOnlyAllowed(const std::vector<std::string>& complaints, std::string_view who) const
{
    // The set reports a repeated complaint once.
    for (const std::string& complaint : std::set(complaints.begin(), complaints.end())) {
        const auto isPartOfIt = [&](const std::string& text) { return complaint.find(text) != std::string::npos; };
        if (std::ranges::none_of(m_AllowedErrors, isPartOfIt))
            ADD_FAILURE() << who << " logged: " << complaint;
    }
}

} // namespace Quarro::Testing
