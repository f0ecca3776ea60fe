// Each end takes its part in a conversation that was recorded between two peers of another make.
#include "tests/transport/Samples.h"
#include "transport/Signal.h"
#include "transport/session/ClientEndpoint.h"
#include "transport/session/ServerEndpoint.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarro::Transport {
namespace {

using testing::ElementsAre;
using Testing::FromHex;
using Testing::ToHex;

constexpr Address ClientAddress{Address::LoopbackIp, 17001};
constexpr Address ServerAddress{Address::LoopbackIp, 17000};

// Holds the recording and a clock that moves only when a test sets it. An index is a place in the
// one list of datagrams that both sides share, so a test feeds an end the other side's indexes and
// compares what it sends with its own side's.
class Capture : public testing::Test {
protected:
    std::string Hex(std::size_t index) const { return m_Recording["datagrams"][index]["hex"]; }
    std::uint64_t Guid(const char* side) const
    {
        // The recording holds the guid in base 16.
        return std::stoull(m_Recording[side]["guid"].get<std::string>(), {}, 16);
    }

    /// The recorded peers list one address of their own, which we leave unused.
    std::string WithoutOwnAddress(std::size_t index, std::string_view address) const
    {
        // The last match is replaced, as the same address may stand earlier in the datagram. Both
        // forms are 14 digits long, so what follows keeps its place. An address that is not found
        // makes replace throw.
        std::string hex = Hex(index);
        return hex.replace(hex.rfind(address), address.size(), "04ffffffff0000");
    }

    /// Gives an end some recorded datagrams, and returns what it then sends.
    std::vector<std::string> Play(Endpoint& end, Address from, std::initializer_list<std::size_t> indexes)
    {
        // Every datagram goes in before the one Update, so what is sent answers all of them
        // together. With no indexes this still updates, which brings out what Connect or Send has
        // queued.
        for (const std::size_t index : indexes)
            end.Receive(from, FromHex(Hex(index)), m_Now);
        end.Update(m_Now);

        std::vector<std::string> sent;
        // Taking the datagrams out means that the next call returns only newer ones. Messages are
        // left in place, and the tests read them once at the end.
        for (const OutgoingDatagram& datagram : std::exchange(end.Produced().Datagrams, {}))
            sent.push_back(ToHex(datagram.Data));
        return sent;
    }

    static std::vector<std::string> Messages(Endpoint& end)
    {
        std::vector<std::string> messages;
        for (const Message& message : end.Produced().Messages)
            messages.push_back(ToHex(message.Data));
        return messages;
    }

    static Bytes LongMessage()
    {
        Bytes message{215};
        // Together with the first byte this makes 3000 bytes. The pattern repeats every 251 bytes,
        // so a fragment joined at the wrong place shows unless it is off by a multiple of 251.
        for (int index = 0; index < 2999; ++index)
            message.push_back(static_cast<std::uint8_t>(index % 251));
        return message;
    }

    const Json m_Recording = Testing::LoadWireSample("capture.json");
    Millis m_Now{};
};

TEST_F(Capture, TheClientSendsTheRecordedBytes)
{
    ClientEndpoint client(Guid("client"));
    const auto hear = [&](std::initializer_list<std::size_t> indexes) { return Play(client, ServerAddress, indexes); };
    const auto send = [&](const std::string& hex, Delivery delivery) {
        const Bytes message = FromHex(hex);
        // Sends whole bytes: the length is given in bits.
        EXPECT_TRUE(client.Send(message, message.size() * 8, delivery, m_Now));
        return hear({});
    };

    m_Now = Millis(0x85);
    client.Connect(ServerAddress, "secret", m_Now);
    EXPECT_THAT(hear({}), ElementsAre(Hex(0)));
    EXPECT_THAT(hear({1}), ElementsAre(Hex(2)));
    EXPECT_THAT(hear({3}), ElementsAre(Hex(4)));
    m_Now = Millis(0x90);
    EXPECT_THAT(hear({5, 6}), ElementsAre(Hex(7), WithoutOwnAddress(8, "0480fffffe4269")));
    m_Now = Millis(0x9A);
    // The expected order is the one in which this end sends, which differs from the recording: 11
    // leaves before 10.
    EXPECT_THAT(hear({9, 12}), ElementsAre(Hex(11), Hex(10)));

    EXPECT_THAT(send("4a020000000c2b6aba0003616263", {Reliability::Reliable}), ElementsAre(Hex(13)));
    EXPECT_THAT(hear({14, 15}), ElementsAre(Hex(16)));
    EXPECT_THAT(send("cf010203", {Reliability::UnreliableSequenced}), ElementsAre(Hex(17)));
    EXPECT_THAT(send("d70003aa", {Reliability::UnreliableSequenced, 49}), ElementsAre(Hex(19)));
    // The long message is spread over datagrams 21, 22 and 24, so it is complete only after the
    // next step.
    EXPECT_THAT(hear({18, 20, 21, 22}), ElementsAre(Hex(23)));
    EXPECT_THAT(hear({24}), ElementsAre(Hex(25)));
    client.Disconnect(m_Now);
    EXPECT_THAT(hear({}), ElementsAre(Hex(26)));
    // The last datagram must draw no answer.
    EXPECT_THAT(hear({27}), ElementsAre());

    EXPECT_THAT(Messages(client), ElementsAre("10", "4a02000000144eaaf07cbf00000780", ToHex(LongMessage()), "15"));
}

// Mirrors the client's test: it is fed what that one expects to be sent, and expects what that one
// is fed. Between them they cover datagrams 0 to 27.
TEST_F(Capture, TheServerSendsTheRecordedBytes)
{
    ServerEndpoint server(Guid("server"), {.Password = "secret"});
    const auto hear = [&](std::initializer_list<std::size_t> indexes) { return Play(server, ClientAddress, indexes); };

    m_Now = Millis(0x9E);
    EXPECT_THAT(hear({0}), ElementsAre(Hex(1)));
    EXPECT_THAT(hear({2}), ElementsAre(Hex(3)));
    EXPECT_THAT(hear({4}), ElementsAre(Hex(5), WithoutOwnAddress(6, "0480fffffe4268")));
    m_Now = Millis(0xB3);
    EXPECT_THAT(hear({7, 8, 10}), ElementsAre(Hex(12), Hex(9)));
    EXPECT_THAT(hear({11, 13}), ElementsAre(Hex(14)));

    const Bytes signal = FromHex("4a02000000144eaaf07cbf00000780");
    // 113 bits are 14 whole bytes and one bit more, so only the top bit of the closing 0x80
    // belongs to the message.
    server.Send(ClientAddress, signal, 113, {}, m_Now);
    EXPECT_THAT(hear({}), ElementsAre(Hex(15)));
    EXPECT_THAT(hear({16, 17}), ElementsAre(Hex(18)));
    EXPECT_THAT(hear({19}), ElementsAre(Hex(20)));

    // The recording's later fragments carry a hint in their first byte that we never set.
    server.Send(ClientAddress, LongMessage(), LongMessage().size() * 8, {}, m_Now);
    // Dropping two hex digits removes the first byte, and 84 takes its place; the rest must match
    // the recording exactly.
    EXPECT_THAT(hear({}), ElementsAre(Hex(21), "84" + Hex(22).substr(2), "84" + Hex(24).substr(2)));
    EXPECT_THAT(hear({23, 25, 26}), ElementsAre(Hex(27)));

    EXPECT_THAT(Messages(server), ElementsAre("13", "4a020000000c2b6aba0003616263", "cf010203", "d70003aa", "15"));
}

} // namespace
} // namespace Quarro::Transport
