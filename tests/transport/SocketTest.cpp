/*
 * Exercises `Client` and `Server` over real loopback sockets and in real time. One test puts
 * `LossyRelay` between them, one connects twice from the same client, and one makes attempts that
 * cannot start. Here the protocol runs on its own threads, so the tests wait for each message
 * through `Next` and do not step a clock.
 */
#include "tests/transport/LossyRelay.h"
#include "transport/Client.h"
#include "transport/Server.h"

#include <gmock/gmock.h>

namespace Quarro::Transport {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Address AnyLoopbackPort{Address::LoopbackIp, 0};

// Polls in slices of 5 ms, because a client finishes a pending lookup inside `Receive` and so has
// to be called repeatedly. The exception after 60 seconds fails the test where it would otherwise
// hang.
template <class Peer>
Message Next(Peer& peer)
{
    for (const auto deadline = Clock::now() + 60s; Clock::now() < deadline;) {
        if (std::optional<Message> message = peer.Receive(5ms))
            return *message;
    }
    throw std::runtime_error("No message came");
}

TEST(Socket, MessagesCrossABadNetworkWhileTheApplicationLooksAway)
{
    Server server(AnyLoopbackPort, {});
    Testing::LossyRelay relay(server.Port());
    Client client;
    ASSERT_TRUE(client.Connect("localhost", relay.Port(), ""));
    ASSERT_EQ(Next(client).Id(), MessageId::ConnectionAccepted);
    // This is the relay's back port for the client, the address under which the server knows it.
    const Address address = Next(server).From;

    relay.SetFaults({.Loss = 0.2, .Duplication = 0.1, .Delay = 10ms, .Jitter = 10ms});
    // Message n is 1 + 20n bytes of the value 100 + n, so number 99 has 1981 bytes, too many for
    // one datagram at the largest MTU of 1492. Size and content both reveal a mix-up in the order.
    const auto numbered = [](int number) { return Bytes(1 + number * 20, static_cast<std::uint8_t>(100 + number)); };
    for (int number = 0; number < 100; ++number)
        ASSERT_TRUE(client.Send(BitStream(numbered(number)), {}));
    // Nothing has called the server's `Receive` for these messages yet, so they must be
    // acknowledged without the application's help.
    ASSERT_TRUE(client.Flush(60s));
    for (int number = 0; number < 100; ++number)
        ASSERT_EQ(Next(server).Data, numbered(number));

    relay.SetFaults({});
    server.Disconnect(address);
    EXPECT_EQ(Next(server).Id(), MessageId::Disconnected);
    EXPECT_EQ(Next(client).Id(), MessageId::Disconnected);
}

TEST(Socket, AClientKeepsItsPortFromOneConnectionToTheNext)
{
    Server server(AnyLoopbackPort, {});
    Client client;
    std::set<Address> addresses;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), ""));
        ASSERT_EQ(Next(client).Id(), MessageId::ConnectionAccepted);
        EXPECT_FALSE(client.Connect("127.0.0.1", server.Port(), ""));
        client.Disconnect();
        ASSERT_EQ(Next(client).Id(), MessageId::Disconnected);
        addresses.insert(Next(server).From);
        ASSERT_EQ(Next(server).Id(), MessageId::Disconnected);
    }
    // Both rounds inserted the sender's address, and a single entry means that IP and port were
    // the same.
    EXPECT_EQ(addresses.size(), 1U);
}

TEST(Socket, AnAttemptThatCannotStartFailsAfterASecondAndSaysWhy)
{
    const Server occupant(AnyLoopbackPort, {});
    // An empty name is turned down without asking any name server.
    for (const auto& [port, reason] :
         {std::pair<std::uint16_t, std::string>{0, "resolve"}, {occupant.Port(), "socket"}}) {
        // Declared before the client, whose callback refers to it. The callback runs inside
        // `Connect` or `Receive` on this thread, so the string needs no lock.
        std::string complaints;
        Client client(port, [&complaints](const std::string& complaint) { complaints += complaint; });
        const auto start = Clock::now();
        ASSERT_TRUE(client.Connect("", 7777, ""));
        EXPECT_EQ(Next(client).Id(), MessageId::AttemptFailed);
        EXPECT_GE(Clock::now() - start, 1s);
        EXPECT_THAT(complaints, testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace Quarro::Transport
