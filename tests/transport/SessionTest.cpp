/*
 * Runs a client and a server endpoint against each other on simulated time, without sockets or
 * real waiting. The tests drive the clock through `Step` and `Pass`, bend the two lines by loss,
 * delay and path MTU, and compare the message ids that each end has produced. Some feed handmade
 * datagrams straight into `Receive` to play a stranger or an unusual peer. `TakeIds` empties an
 * end's queue, so each check covers what came since the one before.
 */
#include "tests/transport/Samples.h"
#include "tests/transport/SimulatedSession.h"

#include <gmock/gmock.h>

namespace Quarro::Transport {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::FromHex;

const std::string Magic = "00ffff00 fefefefe fdfdfdfd 12345678";

class Session : public testing::Test, protected Testing::SimulatedSession {
protected:
    // A failed ASSERT leaves this helper but not the test that called it.
    void Connect(const std::string& password = {}) { ASSERT_TRUE(Client.Connect(ServerAddress, password, Now)); }

    // Expects exactly one message at each end, so it also fails when an earlier part of the test
    // left a message unread.
    void Establish()
    {
        Connect();
        Pass(100ms);
        ASSERT_THAT(TakeIds(Client), ElementsAre(16));
        ASSERT_THAT(TakeIds(Server), ElementsAre(19));
    }

    bool ClientSends(const Bytes& message, Reliability reliability = Reliability::Reliable)
    {
        return Client.Send(message, message.size() * 8, {reliability}, Now);
    }

    void ServerSends(const Bytes& message) { Server.Send(ClientAddress, message, message.size() * 8, {}, Now); }
};

TEST_F(Session, AnUnansweredAttemptTriesThreeSizesAndFailsAfterSixAndAHalfSeconds)
{
    Connect();
    EXPECT_FALSE(Client.Connect(ServerAddress, "", Now));
    EXPECT_FALSE(ClientSends({200}));
    // The last update in the loop is at 6490 ms and must not report the failure yet; the update at
    // 6500 ms below must.
    for (; Now < 6500ms; Now += Tick)
        Client.Update(Now);
    EXPECT_THAT(TakeIds(Client), ElementsAre());

    std::map<std::size_t, int> probesByMtu;
    // Adds 28 bytes for the IPv4 and UDP headers, so a probe of 1464 bytes counts as 1492. A
    // datagram that is no probe still creates an entry, and one of another size would therefore
    // break the comparison. The 13 expected probes average one per 500 ms.
    for (const OutgoingDatagram& probe : Client.Produced().Datagrams)
        probesByMtu[probe.Data.size() + 28] += probe.IsMtuProbe ? 1 : 0;
    EXPECT_EQ(probesByMtu, (std::map<std::size_t, int>{{1492, 4}, {1200, 4}, {576, 5}}));

    Client.Update(Now);
    EXPECT_THAT(TakeIds(Client), ElementsAre(17));
    Establish();
}

TEST_F(Session, ConnectsOverANarrowLossyPathAndIsAnnouncedBeforeItsFirstMessage)
{
    // Upward, probes for 1492 and 1200 are too long for this path, which leaves 576.
    PathMtu = 1000;
    Up.Faults = Down.Faults = {.Loss = 0.3, .Duplication = 0.3, .Delay = 300ms, .Jitter = 250ms};
    while (TakeIds(Client) != std::vector{16}) {
        ASSERT_LT(Now, 5min);
        // Called on every tick with its result ignored: it is refused while an attempt is running
        // and starts a new one after a failure. `TakeIds` in the condition throws the failure
        // messages away.
        Client.Connect(ServerAddress, "", Now);
        Step();
    }
    // At 4000 bytes the message cannot cross a path of 1000 in one datagram, so it has to be split
    // and put together again. Its first byte, 215, is the id expected below.
    const Bytes message(4000, 215);
    ASSERT_TRUE(ClientSends(message));
    Pass(60s);
    // Has to come before `TakeIds`, which empties the queue.
    ASSERT_EQ(Server.Produced().Messages.back().Data, message);
    EXPECT_THAT(TakeIds(Server), ElementsAre(19, 215));
}

TEST_F(Session, NothingOvertakesTheLastStepOfTheHandshake)
{
    Connect();
    while (Client.Produced().Messages.empty()) {
        // `Step` advances the clock first, so the steps that end at 10, 20 and 30 ms lose nothing,
        // and from 40 ms on nothing gets up to the server. The client thus hears that it is
        // connected while its own last step is lost.
        Up.Faults.Loss = Now >= 3 * Tick ? 1.0 : 0.0;
        ASSERT_LT(Now, 1s);
        Step();
    }
    ClientSends({200});
    // The new message must be held back here, not sent ahead of the unacknowledged handshake.
    Client.Update(Now);
    EXPECT_TRUE(Client.Produced().Datagrams.empty());

    Up.Faults.Loss = 0.0;
    Pass(1s);
    EXPECT_THAT(TakeIds(Server), ElementsAre(19, 200));
}

TEST_F(Session, RefusalsEndTheAttemptWithTheirId)
{
    const auto attempt = [this](const std::string& password) {
        Connect(password);
        Pass(200ms);
        return TakeIds(Client);
    };

    Server.SetRules({.MaxConnections = 0});
    EXPECT_THAT(attempt(""), ElementsAre(20));
    // Replaces the whole set of rules, so the limit of zero connections is gone as well. The
    // password differs from the attempted one by case alone.
    Server.SetRules({.Password = "secret"});
    EXPECT_THAT(attempt("Secret"), ElementsAre(24));
    // The ban ends 100 ms from now and the attempt passes 200 ms, so it is over before the last
    // attempt of this test.
    Server.Ban(ClientAddress.Ip, Now + 100ms);
    EXPECT_THAT(attempt("secret"), ElementsAre(23));
    EXPECT_THAT(TakeIds(Server), ElementsAre());

    // The first byte of each reply is the id in hex: 0x19 is 25, 0x1a is 26 and 0x11 is 17.
    // `Connect` succeeds in each round only if the refusal before it ended its attempt.
    for (const auto& [id, start] : {std::pair{25, "19 07"}, {26, "1a"}, {17, "11"}}) {
        Connect();
        Client.Receive(ServerAddress, FromHex(start + Magic + "0000000000000001"), Now);
        EXPECT_THAT(TakeIds(Client), ElementsAre(id));
    }
    EXPECT_THAT(attempt("secret"), ElementsAre(16));
}

TEST_F(Session, AQuietConnectionLastsAndADeadOneIsLostAfterTenSeconds)
{
    Establish();
    Pass(10min);
    ClientSends({200});
    Pass(20ms);
    EXPECT_THAT(TakeIds(Server), ElementsAre(200));

    Down.Faults.Loss = 1.0;
    // 9.9 seconds of silence must not count as a loss; the 200 ms that follow take it past ten
    // seconds.
    Pass(9900ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre());
    Pass(200ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre(22));

    // The server heard us all along, so it still holds our place.
    Down.Faults.Loss = 0.0;
    Connect();
    Pass(100ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre(18));
    Pass(10s);
    EXPECT_THAT(TakeIds(Server), ElementsAre(22));
    Establish();
}

TEST_F(Session, EitherSideMayCloseAndWhatWasSentBeforeArrives)
{
    Establish();
    ServerSends({200});
    Server.Disconnect(ClientAddress, Now);
    Pass(100ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre(200, 21));
    EXPECT_THAT(TakeIds(Server), ElementsAre(21));

    Establish();
    // A message whose single byte is the id `Disconnected` closes the connection just as a call to
    // `Disconnect` would.
    ClientSends({21});
    Pass(100ms);
    EXPECT_THAT(TakeIds(Server), ElementsAre(21));
    EXPECT_TRUE(Client.IsIdle());
}

TEST_F(Session, StrangersAndReservedIdsDoNotReachTheApplication)
{
    Establish();
    // Same IP as the server but another port, which is enough to make it a stranger.
    const Address stranger{ServerAddress.Ip, 7778};
    Client.Receive(stranger, FromHex("84 090000 00 0008 15"), Now);
    Server.Receive(stranger, FromHex("84 090000 00 0008 c8"), Now);
    // 0x12 is 18, `AlreadyConnected`. It comes from the right address, but no attempt is going on
    // that it could answer.
    Client.Receive(ServerAddress, FromHex("12" + Magic + "0000000000000001"), Now);
    for (const std::uint8_t id : {9, 14, 16, 17, 19, 22, 24, 26, 28})
        ServerSends({id});
    Pass(100ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre(14, 28));
    EXPECT_THAT(TakeIds(Server), ElementsAre());
}

TEST_F(Session, NewsAboutTheConnectionBehindATimeDoesNotReachTheApplication)
{
    Establish();
    // After the id 0x1B and eight bytes of time, the id that counts is at index 9, here 0x16 or
    // 22, `ConnectionLost`.
    ServerSends(FromHex("1B 0000000000000000 16"));
    for (const std::uint8_t id : {16, 17, 18, 20, 21, 22, 23, 24, 25, 26})
        ServerSends({MessageId::Timestamp, 0, 0, 0, 0, 0, 0, 0, 1, id});
    ServerSends(FromHex("1B 0000000000000002 cf 05"));
    // Too short to have an id behind the time, so it is delivered as it stands.
    ServerSends(FromHex("1B 00000000"));
    Pass(100ms);

    std::vector<std::vector<std::uint8_t>> delivered;
    for (const Message& message : std::exchange(Client.Produced().Messages, {}))
        delivered.emplace_back(message.Data.begin(), message.Data.end());
    ASSERT_EQ(delivered.size(), 2);
    // Skips the id and the eight bytes of time, which this test does not compare.
    EXPECT_THAT(std::vector(delivered[0].begin() + 9, delivered[0].end()), ElementsAre(0xcf, 0x05));
    EXPECT_THAT(delivered[1], ElementsAre(0x1b, 0, 0, 0, 0));
    // A `Disconnected` behind a time was among the messages, yet the connection is still open.
    EXPECT_TRUE(ClientSends({200}));
}

TEST_F(Session, AClientThatSpeaksBeforeAskingIsBannedForTenSeconds)
{
    Server.Receive(ClientAddress, Handshake::OpenRequest2{.Mtu = 1492, .ClientGuid = 9}.Write(), Now);
    // 0xc8 is 200, an application message where the server still expects the connection request.
    Server.Receive(ClientAddress, FromHex("84 000000 00 0008 c8"), Now);
    Pass(9s);
    Connect();
    // The attempt starts 9 seconds into the ban and is refused; by its end 10.1 seconds have
    // passed and `Establish` can succeed.
    Pass(1100ms);
    EXPECT_THAT(TakeIds(Client), ElementsAre(23));
    Establish();
}

TEST_F(Session, AServerWithAnotherNumberOfAddressesIsAnsweredInKind)
{
    Connect();
    Client.Receive(ServerAddress, Handshake::OpenReply2{.Mtu = 1492}.Write(), Now);
    // A bare `Link` plays the server from here on, so that the reply can list 20 addresses.
    Link server({});
    const Bytes accepted = Handshake::ConnectionAccepted{.AddressCount = 20, .ServerTime = 0x1234ms}.Write();
    server.Send(accepted, accepted.size() * 8, {}, Now);
    std::vector<Bytes> datagrams;
    server.Flush(Now, datagrams);
    Client.Receive(ServerAddress, datagrams.at(0), Now);
    Client.Update(Now);

    std::vector<MessageBytes> heard;
    for (const OutgoingDatagram& datagram : Client.Produced().Datagrams)
        server.Receive(datagram.Data, Now, heard);
    const MessageBytes& answer = heard.at(1);
    // One byte of id, 21 addresses of 7 bytes (one more than the server listed) and two times of 8
    // bytes make 164. The first of the two times returns the server's own 0x1234.
    ASSERT_EQ(answer.size(), 1U + 21 * 7 + 16);
    EXPECT_EQ(ByteReader(ByteView(answer).last(16)).U64(), 0x1234U);
}

} // namespace
} // namespace Quarro::Transport
