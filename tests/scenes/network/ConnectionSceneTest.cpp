#include "client/core/Game.h"
#include "client/network/NetworkClient.h"
#include "tests/sandbox/server/Visitor.h"
#include "tests/scenes/support/GameProcess.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/transport/Samples.h"

#include <csignal>

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Packet;
using Sandbox::Server::Rpc;

class ConnectionScene : public SceneFixture {
protected:
    ConnectionScene() { m_ServerOptions.SpawnsPlayers = false; }

    /// Starts a game without waiting for the server to agree.
    GameClient& Knock(const std::string& nickName)
    {
        m_Launch.AutoLogin = nickName;
        return Launch();
    }
};

TEST_F(ConnectionScene, APlayerPicksTheServerJoinsAndChats)
{
    GameClient& game = Launch();
    game.Click("#confirm");
    game.WaitForMenu();
    game.Click("#servers > *");
    game.Click("#nickname");
    game.Type("Иван");
    game.WaitForText("#nickname", "Иван");
    game.Click("#play");
    game.WaitForChat("Подключились. Присоединение к игре...");
    game.WaitForChat("Welcome, Иван");

    const Sandbox::Server::Heard join = Server().Heard(Rpc::ClientJoin).at(0);
    EXPECT_THAT(ToHex(join.Data), testing::MatchesRegex("05312e302e30"
                                                        "02"
                                                        "04c8e2e0ed"
                                                        "28(3[0-9]|4[1-6]){40}"));

    const auto type = [&game](std::string_view line) {
        game.Tap(Key::T);
        game.WaitForPage("document.activeElement.id === 'chat-input'");
        game.Type(line);
        game.Tap(Key::Enter);
    };
    type("/help");
    game.WaitForChat("/time");
    type("Привет, мир!");
    game.WaitForChat("Иван: Привет, мир!");
    EXPECT_EQ(ToHex(Server().Heard(Rpc::ServerCommand).at(0).Data), "000000052f68656c70");
    EXPECT_EQ(ToHex(Server().Heard(Rpc::Chat).at(0).Data), "0ccff0e8e2e5f22c20ece8f021");
    game.TakePicture("connection-chat");

    type("/q");
    game.WaitFor([&game] { return !game.IsRunning(); });
    Quit();
    Await([this] { return Server().Heard(Packet::Disconnected).size() == 1; }, "the quit notice");
    EXPECT_EQ(Server().Heard(Rpc::ServerCommand).size(), 1U);
}

TEST_F(ConnectionScene, AFullServerIsTriedUntilItHasRoom)
{
    m_ServerOptions.MaxPlayers = 1;
    Visitor bob(Server(), "Bob");
    GameClient& game = Knock("Alice");
    game.WaitForChat("На сервере нет свободных мест. Повторяем подключение...");

    bob.Send({Packet::Disconnected});
    game.WaitForChat("Welcome, Alice");
}

TEST_F(ConnectionScene, ATakenNicknameIsRefusedAndAnotherMayBeTried)
{
    Visitor first(Server(), "Alice");
    first.Expect(Rpc::PlayerInit);
    GameClient& game = Knock("Alice");
    game.WaitForChat("Недоступный NickName. Возможно, он уже используется на сервере");
    game.WaitForChat("Вы были отключены от сервера");

    game.Evaluate("quarro.emit('SaveConnectInfo', '1', 'Alicia'); quarro.emit('StartGame')");
    game.WaitForChat("Welcome, Alicia");
}

TEST_F(ConnectionScene, AWrongPasswordEndsTheSession)
{
    m_ServerOptions.Password = "secret";
    GameClient& game = Knock("Alice");
    game.WaitForChat("Вы были отключены от сервера");
    game.Play(1.5f);

    EXPECT_EQ(m_Log.Count("refused the connection with packet 24"), 1);
    EXPECT_FALSE(Game::Network().IsSessionActive());
    EXPECT_EQ(Server().PlayerCount(), 0U);
}

TEST_F(ConnectionScene, AServerThatDiesAndComesBackIsJoinedAgain)
{
    GameClient& game = Join("Alice");
    const Transport::Address address = Server().FindPlayer("Alice")->Address.value();
    int resets = 0;
    const Subscription counting = Game::OnReset.Subscribe([&resets] { ++resets; });

    CrashServer();
    game.WaitForChat("Потеряно соединение с сервером");
    EXPECT_EQ(resets, 1);
    game.WaitForChat("Не удалось подключиться к серверу. Повторяем подключение...");

    RestartServer();
    game.WaitFor([this] { return Server().FindPlayer("Alice").has_value(); });
    EXPECT_EQ(Server().FindPlayer("Alice")->Address, address);
    game.Say("back again");
    game.WaitForChat("Alice: back again");
}

TEST_F(ConnectionScene, ATerminatedGameStillSaysGoodbye)
{
    GameProcess game(Endpoint(), m_Folder / "data");
    Await([this] { return Server().FindPlayer("Alice").has_value(); }, "Alice to join");

    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExit(), 0);
    Await([this] { return Server().PlayerCount() == 0; }, "Alice to leave");
    EXPECT_EQ(Server().Heard(Packet::Disconnected).size(), 1U);
}

} // namespace
} // namespace Quarro::Testing
