/*
 * Drives the network client through joining, chat, retries and RPC dispatch against a bare
 * transport server, with a relay between them that can lose traffic. Join connects and reads the
 * client's first two messages, and Next remembers the sender's address, which Send needs, so a
 * test has to receive something before it can send. Settle sends a marker and runs frames until
 * the fake page has got it as a script, after which the page and the log can be checked.
 */
#include "client/network/NetworkClient.h"

#include "client/core/Game.h"
#include "client/core/helpers/Utils.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/Scripting.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/LocalPlayer.h"
#include "sandbox/server/Post.h"
#include "tests/client/core/RootFixture.h"
#include "tests/client/network/Payloads.h"
#include "tests/transport/LossyRelay.h"
#include "transport/Server.h"
#include "transport/Signal.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quarro::Network {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using Sandbox::Server::CustomRpc;
using Sandbox::Server::Payload;
using Sandbox::Server::Post;
using Sandbox::Server::Rpc;
using testing::ElementsAre;

/// The session against a bare transport, whose every message the test reads and writes.
class NetworkClientTest : public RootFixture {
protected:
    NetworkClientTest() { m_Network.OnLoadingFinished(); }

    /// The client's next message in hexadecimal; an RPC as "slot:payload".
    std::string Next()
    {
        std::optional<Transport::Message> message;
        WaitFor([&] { return (message = m_Server.Receive()).has_value(); });
        m_ClientAddress = message->From;
        const std::optional<Transport::Signal> signal = Transport::ReadSignal(message->Data);
        return signal ? signal->Slot + ":" + ToHex(signal->Payload) : ToHex(message->Data);
    }

    /// Gives the join RPC.
    std::string Join()
    {
        m_Network.Connect("127.0.0.1", m_Relay.Port(), "пароль", "Иван");
        // The first message is a lone byte without an RPC in it; the join RPC comes second.
        EXPECT_EQ(Next(), "13");
        return Next();
    }

    void Send(const Post& post) { m_Server.Send(m_ClientAddress, post.Bits, {}); }

    /// Runs frames until the client has dispatched all that was sent to it.
    void Settle()
    {
        // The running number makes each marker new, so a second Settle is not satisfied by the
        // script of the first.
        const std::string mark = fmt::format("settled {}", ++m_Marks);
        Send({CustomRpc::ScriptingEvent, Payload().I32(2).U8(1).LongText(mark)});
        WaitFor([&] { return m_Page->Count(mark) == 1; });
    }

    // Matches from the dot on, so the page component before it does not matter, while a line in
    // another colour is not counted.
    int Notices(std::string_view text) { return m_Page->Count(fmt::format(".add('{}', 'BEBEBE')", text)); }

    // Port 0 lets the system choose a free one. The password is the code page 1251 spelling of
    // what Join gives in UTF-8, so the client has to convert it to get in.
    Transport::Server m_Server{{Transport::Address::LoopbackIp, 0}, {.Password = "\xEF\xE0\xF0\xEE\xEB\xFC"}};
    // Has to be declared after the server, whose port it takes while the members are initialised.
    LossyRelay m_Relay{m_Server.Port()};
    Transport::Address m_ClientAddress;
    int m_Marks = 0;

    Pools m_Pools;
    NetworkClient& m_Network = SceneObject::Create("Network").AddComponent<NetworkClient>();
};

TEST_F(NetworkClientTest, JoinsChatsAndSaysGoodbye)
{
    EXPECT_EQ(m_Network.State(), NetworkState::Connecting);
    // Must go nowhere: Join finds the byte 13 as the first message, not a chat RPC.
    m_Network.SendChatMessage("too early");

    const Payload join = Payload()
                             .ShortText(Config::ApplicationVersion())
                             .U8(2)
                             .ShortText("Иван")
                             .ShortText(Utils::GetDeviceIdentifierHash());
    EXPECT_EQ(Join(), "25:" + ToHex(join.Bits().Data()));
    EXPECT_EQ(m_Network.State(), NetworkState::Connected);
    EXPECT_EQ(Pools::Players().LocalPlayer().Object().Name(), "Иван");
    EXPECT_EQ(m_Log.Count("Failed to send connection request: "), 1);
    EXPECT_EQ(Notices(fmt::format("Подключение к 127.0.0.1:{}...", m_Relay.Port())), 1);
    EXPECT_EQ(Notices("Подключились. Присоединение к игре..."), 1);

    // An empty chat line is still sent, as a length byte of zero.
    m_Network.SendChatMessage("");
    EXPECT_EQ(Next(), "101:00");
    m_Network.SendChatCommand("/q");
    m_Network.SendChatCommand("/q я");
    // The bare command does not reach the server, so the one with an argument is next: a length of
    // 4 in four bytes, then 2f, 71 and 20 for "/q ", and ff for the Cyrillic letter.
    EXPECT_EQ(Next(), "50:000000042f7120ff");

    m_Network.Destroy();
    EXPECT_EQ(Next(), "15");
    EXPECT_EQ(m_Log.Count("пароль"), 0);
}

// Hands each packet id straight to PacketReceive, past the transport. The cases share one session
// and one page, so what a case leaves behind has to be cleared or read off before the next.
TEST_F(NetworkClientTest, EachEndOfAnAttemptHasItsLineAndItsRetry)
{
    enum class Retry { Never, AtOnce, AfterASecond };
    struct Case {
        int Id;
        std::string_view Line;
        Retry Then;
    };
    constexpr std::string_view Failed = "Не удалось подключиться к серверу. Повторяем подключение...";
    constexpr std::string_view Disconnected = "Вы были отключены от сервера";
    const std::array<Case, 9> cases{{
        {17, Failed, Retry::AtOnce},
        {18, Failed, Retry::AfterASecond},
        {26, Failed, Retry::AfterASecond},
        {20, "На сервере нет свободных мест. Повторяем подключение...", Retry::AfterASecond},
        {22, "Потеряно соединение с сервером", Retry::AtOnce},
        {21, Disconnected, Retry::Never},
        {23, Disconnected, Retry::Never},
        {24, Disconnected, Retry::Never},
        {25, Disconnected, Retry::Never},
    }};

    Join();
    int resets = 0;
    const Subscription counting = Game::OnReset.Subscribe([&resets] { ++resets; });
    const auto hasRetried = [this] { return m_Page->Count("Подключение к 127.0.0.1") == 1; };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Id);
        // Lines of earlier attempts would spoil this case, since hasRetried wants exactly one.
        m_Page->Scripts.clear();
        PacketData nothing = PacketData::Create();
        m_Network.PacketReceive(static_cast<PacketType>(each.Id), nothing);
        EXPECT_EQ(Notices(each.Line), 1);
        // The exchange zeroes the count as it reads it, so each case is judged alone.
        EXPECT_EQ(std::exchange(resets, 0), each.Id == 22 ? 1 : 0);
        EXPECT_EQ(m_Network.IsSessionActive(), each.Then != Retry::Never);

        // Frames that take no time let a probe finish, but never a delay.
        const auto standStill = [this] {
            RunFrames(1, 0.0f);
            std::this_thread::sleep_for(1ms);
        };
        if (each.Then != Retry::AtOnce) {
            // For the delayed retry 0.9 seconds must still be too early, and the 0.2 below bring
            // the total to 1.1. Where no retry may come, 5 seconds have to pass without one.
            RunSeconds(each.Then == Retry::Never ? 5.0f : 0.9f);
            // Gives a probe at least 50 milliseconds of real time to finish while game time stands
            // still.
            for (int frame = 0; frame < 50; ++frame)
                standStill();
            EXPECT_FALSE(hasRetried());
            RunSeconds(0.2f);
        }
        // An immediate retry gets here with no game time run, and the wait adds none, so any delay
        // before it would show.
        if (each.Then != Retry::Never)
            Await(hasRetried, "another attempt", standStill);
        // Holds for the ends without a retry too; IsSessionActive is what tells them apart.
        EXPECT_EQ(m_Network.State(), NetworkState::Connected);
    }
}

TEST_F(NetworkClientTest, TheServerSpeaksToThePage)
{
    Join();
    m_Page->Scripts.clear();
    Send({Rpc::ClientMessage, Payload().U32(0x00AB12FF).LongText("Привет")});
    Send({Rpc::ConnectionRejected, Payload().U8(1)});
    Send({Rpc::ConnectionRejected, Payload().U8(2)});
    // The byte after the event counts the texts to read: with 1 the second stays unread and
    // openInterface gets an empty string, with 2 it gets both.
    Send({CustomRpc::ScriptingEvent, Payload().I32(4).U8(1).LongText("it's").LongText("unread")});
    Send({CustomRpc::ScriptingEvent, Payload().I32(4).U8(2).LongText("Shop").LongText("a\\b\n")});
    Send({CustomRpc::ScriptingEvent, Payload().I32(5).U8(1).LongText("Shop")});
    Send({CustomRpc::ScriptingEvent, Payload().I32(0).U8(1).LongText("ignored")});
    Send({CustomRpc{70}});
    Send({Rpc{255}});
    Settle();

    // The two rejections leave one script between them, and event 0 and the ids 70 and 255 leave
    // none. Quotes, backslashes and line breaks have to arrive escaped, or they would break the
    // script's string.
    EXPECT_THAT(m_Page->Scripts,
                ElementsAre("interface('Hud').$refs['chat'].add('Привет', '00AB12FF')",
                            testing::HasSubstr("Недоступный NickName. Возможно, он уже используется на сервере"),
                            R"(openInterface('it\'s', ''))", R"(openInterface('Shop', 'a\\b\n'))",
                            "closeInterface('Shop')", "settled 1"));
    EXPECT_THAT(m_Log.Failures(), ElementsAre());
}

TEST_F(NetworkClientTest, RpcsAndPacketsKeepTheirOrderAndOnlyAFailingPacketEndsTheFrame)
{
    Join();
    std::string handled;
    const auto note = [&handled](PacketData& data) {
        handled += static_cast<char>(data.ReadByte());
        if (handled.back() == '!')
            throw std::runtime_error("on purpose");
    };
    // Registered after note, so a 2 shows that note returned without throwing.
    const auto noteSecond = [&handled](PacketData&) { handled += '2'; };
    (RakNetClient::OnRPC(RPC_Type{200}) += note) += noteSecond;
    RakNetClient::OnCustomRPC(RPC_CustomType::Login) += note;

    Send({CustomRpc{1}, Payload().U8('a')});
    Send({Rpc{200}, Payload().U8('b')});
    Send({Rpc{200}, Payload().U8('!')});
    Send({CustomRpc{1}, Payload().U8('!')});
    Send({Rpc{200}, Payload().U8('c')});
    // The goodbye is acknowledged only after all of that has arrived, with no frame run.
    m_Server.Shutdown(60s);

    RunFrames();
    // The first "!" throws inside RPC 200, so no 2 follows it, yet the frame goes on. The second
    // comes by the custom RPC and ends the frame, which leaves c for the next one.
    EXPECT_EQ(handled, "ab2!!");
    RunFrames();
    EXPECT_EQ(handled, "ab2!!c2");
    EXPECT_THAT(m_Log.Failures(), ElementsAre("RPC Exception: on purpose", "on purpose"));
}

TEST_F(NetworkClientTest, ASequencedRpcSurvivesBeingOvertakenBySync)
{
    Join();
    // With half the traffic lost, a spawn may have to be sent again and so arrive behind syncs
    // that left after it.
    m_Relay.SetFaults({.Loss = 0.5});
    for (int round = 0; round < 10; ++round) {
        m_Network.SendRPC(RPC_Type::Spawn, PacketData::Create(), PacketPriority::HIGH_PRIORITY,
                          PacketReliability::RELIABLE_SEQUENCED);
        for (int record = 0; record < 3; ++record) {
            std::this_thread::sleep_for(3ms);
            m_Network.SendPacket(PacketType::ID_PLAYER_SYNC, PacketPriority::HIGH_PRIORITY,
                                 PacketReliability::UNRELIABLE_SEQUENCED);
        }
    }
    m_Relay.SetFaults({});
    // Skips the syncs and counts the spawns, which have an empty payload. Were one discarded as
    // outdated, the tenth would not come.
    for (int spawns = 0; spawns < 10;)
        spawns += Next() == "52:" ? 1 : 0;
}

TEST_F(NetworkClientTest, ScriptingEventsCountWhatTheyWrite)
{
    Join();
    // Refused are a missing name, a name that is not text, something other than an array, and
    // integers one beyond either end of 32 bits.
    for (const char* unsendable : {"[]", "[1]", "{}", R"(["f", 2147483648])", R"(["f", -2147483649])"})
        EXPECT_ANY_THROW(Scripting::SendEvent(0, ParseJson(unsendable))) << unsendable;
    // Sends nothing: the next message that the server reads is the event after it.
    Scripting::SendEvent(2, ParseJson(R"(["f"])"));

    // The null and the nested array are left out. Four arguments remain and the count is 8, as
    // each writes a type letter and a value. True takes a single bit, so what follows it is off
    // the byte boundary.
    Scripting::SendEvent(0, ParseJson(R"(["Buy", -3, null, 1.0, [1], true, "x"])"));
    Payload buy;
    buy.I32(0).LongText("Buy").I32(8).U8('d').I32(-3).U8('f').Float(1.0f).U8('b').Bit(true).U8('s').LongText("x");
    EXPECT_EQ(Next(), "d70002" + ToHex(buy.Bits().Data()));

    // Both small integers widen to four bytes under the letter d, which is 64 in hexadecimal.
    Scripting::SendEvent(ScriptingEvent::ExecutePublic, {"f", std::uint8_t{1}, std::uint16_t{7}});
    EXPECT_EQ(Next(), Hex("d7 0002 00000000 0000000166 00000004 6400000001 6400000007"));
}

} // namespace
} // namespace Quarro::Network
