#pragma once

#include "sandbox/server/GameServer.h"
#include "tests/scenes/support/GameClient.h"
#include "tests/scenes/support/OtherClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/transport/LossyRelay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

namespace Quarro::Sandbox {
class WebServer;
}

namespace Quarro::Testing {

/// The whole client against the sandbox, over real sockets and with the real page. A scene fails when a client logs an
/// error that it was not told to expect.
///
///     GameClient& game = Join("Alice");
///     game.Say("/help");
///     game.WaitForChat("/pos");
class SceneFixture : public testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;
    void TearDown() override;

    /// The sandbox starts with the first call of either of these, or with the first client.
    Sandbox::GameServer& Server();
    std::string Endpoint();
    /// Ends the game server without a goodbye, and starts a new one on the same port.
    void CrashServer();
    void RestartServer();

    /// The line between the clients and the game server, when `m_LineFaults` asks for one.
    LossyRelay& Line() { return m_Line.value(); }

    /// Starts the client on `m_Launch`, after ending the one before. The data folder stays.
    GameClient& Launch();
    /// Launches it and waits until it has joined under that name and, if the server spawns players, stands in the
    /// world.
    GameClient& Join(const std::string& nickName = "Alice");
    OtherClient& JoinOther(const std::string& nickName = "Bob", std::vector<std::string> environment = {});
    /// Ends the client as when its window is closed.
    void Quit() { m_Client.reset(); }

    GameClient& Client() { return m_Client.value(); }

    /// Errors that hold this text do not fail the scene.
    void AllowError(std::string text) { m_AllowedErrors.push_back(std::move(text)); }

    /// Change these three before the sandbox and the client start.
    Sandbox::ServerOptions m_ServerOptions{.KeepsJournal = true};
    LaunchOptions m_Launch;
    std::optional<LineFaults> m_LineFaults;

    LogCapture m_Log;
    TemporaryFolder m_Folder;

private:
    void StartSandbox();
    LaunchOptions CompleteLaunch();
    void Pause();
    void WaitUntilKnownToServer(const std::string& nickName);
    void ExpectOnlyAllowed(const std::vector<std::string>& complaints, std::string_view who) const;

    std::vector<std::string> m_AllowedErrors;
    std::unique_ptr<Sandbox::GameServer> m_Server;
    std::optional<LossyRelay> m_Line;
    std::unique_ptr<Sandbox::WebServer> m_Web;
    std::optional<GameClient> m_Client;
    std::list<OtherClient> m_Others;
};

} // namespace Quarro::Testing
