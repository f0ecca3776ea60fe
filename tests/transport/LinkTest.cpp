/*
 * Drives pairs of Link objects by hand, with the time passed in as a number, so no test waits on a
 * real clock. Send queues a message, Flush takes out the datagrams that are due, and Feed gives
 * one to a link and returns the messages it completes. Receipts travel the same way, from the
 * receiver's Flush to the sender's Feed, and until a test carries them over the sender has heard
 * nothing. One test runs over lossy lines; the others drop, reorder or forge datagrams.
 */
#include "transport/link/Link.h"

#include "tests/transport/BadLine.h"
#include "tests/transport/Samples.h"
#include "transport/bits/ByteWriter.h"
#include "transport/link/Serial.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quarro::Transport {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::FromHex;
using enum Reliability;

std::vector<Bytes> Flush(Link& link, Millis now)
{
    std::vector<Bytes> datagrams;
    link.Flush(now, datagrams);
    return datagrams;
}

std::vector<Bytes> Feed(Link& link, ByteView datagram, Millis now = {})
{
    std::vector<MessageBytes> delivered;
    link.Receive(datagram, now, delivered);
    std::vector<Bytes> messages;
    for (const MessageBytes& message : delivered)
        messages.emplace_back(message.begin(), message.end());
    return messages;
}

bool Send(Link& link, const Bytes& message, Reliability reliability, Millis now = {})
{
    return link.Send(message, message.size() * 8, {reliability}, now);
}

// Forges a datagram with a single frame, with any number and header. BodyBits is set here, so
// callers leave it out; it has 16 bits, which limits a body to 8191 bytes.
Bytes DataDatagram(std::uint32_t number, FrameHeader header, const Bytes& body)
{
    Bytes datagram{0x84};
    ByteWriter(datagram).U24(number);
    header.BodyBits = static_cast<std::uint16_t>(body.size() * 8);
    WriteFrame(datagram, header, body);
    return datagram;
}

/// Tells its number, and is long enough to be split now and then.
Bytes NumberedMessage(std::uint32_t number)
{
    Bytes message;
    ByteWriter(message).U32(number);
    // Adds to the 4 bytes of the number: 85 gets 5 more, while 0, 997 and 1994 get 5000.
    for (std::size_t index = 0; index < (number % 997 == 0 ? 5000 : number % 40); ++index)
        message.push_back(static_cast<std::uint8_t>(number + index / 3));
    return message;
}

class OverABadLine : public testing::TestWithParam<LinkOptions> {};

TEST_P(OverABadLine, EveryOrderedMessageArrivesOnceAndInOrder)
{
    constexpr std::uint32_t MessageCount = 100'000;
    // Datagrams take 120 to 280 ms, so they often overtake each other. The two seeds give each
    // direction its own faults, the same on every run.
    const Testing::LineFaults faults{.Loss = 0.3, .Duplication = 0.05, .Delay = 200ms, .Jitter = 80ms};
    Testing::BadLine forth(faults, 1);
    Testing::BadLine back(faults, 2);
    Link sender(GetParam());
    Link receiver(GetParam());
    // Everything is queued before the first flush, so the sender has to accept all of it without a
    // single receipt.
    for (std::uint32_t number = 0; number < MessageCount; ++number)
        ASSERT_TRUE(Send(sender, NumberedMessage(number), ReliableOrdered));

    std::uint32_t received = 0;
    for (Millis now{}; !sender.IsIdle(); now += 10ms) {
        // Simulated time, in steps of 10 ms; it ends the loop if the sender does not become idle.
        ASSERT_LT(now, 1h);
        for (const Bytes& datagram : Flush(sender, now)) {
            // An Mtu of 576 allows datagrams of up to 548 bytes.
            ASSERT_LE(datagram.size(), GetParam().Mtu - 28);
            forth.Put(datagram, now);
        }
        for (const Bytes& datagram : forth.TakeArrived(now)) {
            // Counting up inside the comparison checks content, order and uniqueness at once: a
            // message that is skipped or repeated no longer matches its number.
            for (const Bytes& message : Feed(receiver, datagram, now))
                ASSERT_EQ(message, NumberedMessage(received++));
        }
        // Receipts cross a bad line too, so the sender also repeats messages that did arrive.
        for (const Bytes& datagram : Flush(receiver, now))
            back.Put(datagram, now);
        for (const Bytes& datagram : back.TakeArrived(now))
            Feed(sender, datagram, now);
    }
    EXPECT_EQ(received, MessageCount);
}

// The second set begins 1000 short of Serial::Range, so the numbering wraps early in the run.
INSTANTIATE_TEST_SUITE_P(Link, OverABadLine,
                         testing::Values(LinkOptions{.PaceFragments = true},
                                         LinkOptions{.Mtu = 576, .FirstNumber = Serial::Range - 1000}));

TEST(Link, SequencedMessagesWaitBehindAMissingOrderedOneAndTheNewestWins)
{
    Link sender({});
    std::vector<Bytes> sent;
    for (const Reliability reliability : {UnreliableSequenced, ReliableSequenced, UnreliableSequenced, ReliableOrdered,
                                          UnreliableSequenced, UnreliableSequenced, ReliableOrdered, Reliable}) {
        Send(sender, {static_cast<std::uint8_t>(sent.size())}, reliability);
        // Flushing after each message gives it a datagram of its own, and its one byte is its
        // index in sent.
        sent.push_back(Flush(sender, {}).at(0));
    }

    Link receiver({});
    const auto deliver = [&](std::size_t index) {
        std::vector<int> numbers;
        for (const Bytes& message : Feed(receiver, sent[index]))
            numbers.push_back(message[0]);
        return numbers;
    };
    // Message 2 makes 1 and 0 outdated, so they are dropped even though 1 is reliable. Messages 4,
    // 5 and 6 were sent after the ordered 3 and wait for it, then come out in sending order
    // although they arrived as 6, 5, 4. Message 7 has no order to keep and passes at once, but its
    // second copy is dropped.
    EXPECT_THAT(deliver(2), ElementsAre(2));
    EXPECT_THAT(deliver(1), ElementsAre());
    EXPECT_THAT(deliver(6), ElementsAre());
    EXPECT_THAT(deliver(5), ElementsAre());
    EXPECT_THAT(deliver(4), ElementsAre());
    EXPECT_THAT(deliver(7), ElementsAre(7));
    EXPECT_THAT(deliver(7), ElementsAre());
    EXPECT_THAT(deliver(3), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(deliver(0), ElementsAre());
}

TEST(Link, AGapIsReportedOnceAndResentAtOnceUnderANewNumber)
{
    Link sender({});
    Link receiver({});
    Send(sender, {200}, Reliable);
    const Bytes lost = Flush(sender, {}).at(0);
    Send(sender, {201}, Reliable);
    Feed(receiver, Flush(sender, {}).at(0));

    const std::vector<Bytes> receipts = Flush(receiver, {});
    // Datagram 1 arrived and 0 did not: the first receipt acknowledges 1, the second reports 0 as
    // missing.
    EXPECT_THAT(receipts, ElementsAre(FromHex("c0 0001 01 010000"), FromHex("a0 0001 01 000000")));
    EXPECT_THAT(Flush(receiver, {}), ElementsAre());

    Feed(sender, receipts[1]);
    Bytes resent = lost;
    // Byte 1 is the low byte of the datagram number. Numbers 0 and 1 are used up, so the resent
    // copy is number 2 and otherwise identical.
    resent[1] = 2;
    EXPECT_THAT(Flush(sender, 1ms), ElementsAre(resent));
    // Number 0 has already been replaced, so a repeated report must not cause another copy. The
    // first receipt is not passed on, so both messages stay unacknowledged and are due again only
    // when their time runs out.
    Feed(sender, receipts[1]);
    EXPECT_THAT(Flush(sender, 1999ms), ElementsAre());
    EXPECT_EQ(Flush(sender, 2001ms).size(), 1U);

    // A receipt may carry a rate, and may claim far more than was ever sent.
    Feed(sender, FromHex("e0 3f800000 0001 00 000000 ffff7f"), 2001ms);
    // The claimed range runs from 0 to 0x7FFFFF and so covers all that was outstanding.
    EXPECT_TRUE(sender.IsIdle());
}

TEST(Link, APacedFragmentLeavesOnlyWhenTheOneBeforeIsAcknowledged)
{
    Link sender({.PaceFragments = true});
    Link receiver({});
    const Bytes message(3000, 215);
    Send(sender, message, Unreliable);

    std::vector<Bytes> delivered;
    for (std::uint32_t index = 0; index < 3; ++index) {
        const std::vector<Bytes> datagrams = Flush(sender, {});
        ASSERT_EQ(datagrams.size(), 1U);
        // A second flush without a receipt must not release the next fragment.
        EXPECT_THAT(Flush(sender, {}), ElementsAre());

        // Skips the type byte and the 3-byte number to reach the frame.
        ByteReader reader(ByteView(datagrams[0]).subspan(4));
        const FrameHeader header = ReadFrame(reader).value().Header;
        // The message was sent as Unreliable, but its fragments have to be reliable: the next one
        // waits for a receipt.
        EXPECT_EQ(header.Guarantee, Reliable);
        EXPECT_EQ(header.Split.value().Index, index);

        delivered = Feed(receiver, datagrams[0]);
        Feed(sender, Flush(receiver, {}).at(0));
    }
    EXPECT_THAT(delivered, ElementsAre(message));
}

TEST(Link, ABadFrameEndsItsDatagramWhichIsStillAcknowledged)
{
    for (const char* bad : {"20 0008 000000 000000 31 02", "e0 0008 02", "00 0000", "00 ffff 02"}) {
        Link receiver({});
        // The bad frame stands between two good ones. Only the first is delivered, as reading
        // stops before the third, yet datagram 0 is still acknowledged.
        const Bytes datagram = FromHex(fmt::format("84 000000  00 0008 01  {}  00 0008 03", bad));
        EXPECT_THAT(Feed(receiver, datagram), ElementsAre(Bytes{1})) << bad;
        EXPECT_THAT(Flush(receiver, {}), ElementsAre(FromHex("c0 0001 01 000000"))) << bad;
    }

    Link receiver({});
    // A number this far ahead of the expected 0 is dropped whole, without a receipt.
    EXPECT_THAT(Feed(receiver, DataDatagram(50'001, {}, {1})), ElementsAre());
    EXPECT_THAT(Flush(receiver, {}), ElementsAre());
}

TEST(Link, WhatCannotBeHeldIsNotAcknowledged)
{
    Link receiver({});
    const Bytes body(1400, 215);
    const auto ordered = [&](std::uint32_t index) {
        return DataDatagram(index, {.Guarantee = ReliableOrdered, .ReliableNumber = index, .OrderIndex = index}, body);
    };

    std::uint32_t refused = 1;
    // Message 0 is held back, so every later one has to be stored. The first flush without a
    // receipt marks the one that found no room.
    for (;; ++refused) {
        ASSERT_LT(refused, 20'000U);
        Feed(receiver, ordered(refused));
        if (Flush(receiver, {}).empty())
            break;
    }
    // If 4 was refused, then 1, 2 and 3 were stored, and 0 releases four messages. The refused
    // datagram is then accepted under its old number, so it must not have been noted as received.
    EXPECT_EQ(Feed(receiver, ordered(0)).size(), refused);
    EXPECT_EQ(Feed(receiver, ordered(refused)).size(), 1U);
}

TEST(Link, UnfinishedSplitMessagesMakeWayForNewOnes)
{
    Link receiver({});
    const auto feed = [&](Fragment fragment, const Bytes& body) {
        return Feed(receiver, DataDatagram(0, {.Split = fragment}, body));
    };

    feed({.Count = 2, .SplitId = 0, .Index = 0}, {1});
    // The claimed count is huge, so it must not decide how much memory is set aside.
    feed({.Count = 0xFFFFFFFF, .SplitId = 1, .Index = 0xFFFFFFFE}, {1});
    for (std::uint16_t id = 2; id < 5000; ++id)
        feed({.Count = 30'000, .SplitId = id, .Index = 7}, {1});
    // The first half of message 0 has been pushed out by the thousands after it, so its second
    // half completes nothing.
    EXPECT_THAT(feed({.Count = 2, .SplitId = 0, .Index = 1}, {2}), ElementsAre());

    // Id 1 starts afresh with a count of 2, and the halves are joined by index although the second
    // comes first.
    feed({.Count = 2, .SplitId = 1, .Index = 1}, {4});
    EXPECT_THAT(feed({.Count = 2, .SplitId = 1, .Index = 0}, {3}), ElementsAre(Bytes{3, 4}));
}

TEST(Link, ASenderThatHearsNothingStopsSendingAndThenRefuses)
{
    Link sender({});
    const Bytes message(1000, 215);
    int accepted = 0;
    std::size_t sent = 0;
    while (Send(sender, message, ReliableOrdered)) {
        // The bad-line test needs 100,000 short messages accepted, while here fewer of 1000 bytes
        // must be, so one fixed limit on the number of messages could not satisfy both.
        ASSERT_LT(++accepted, 100'000);
        sent += Flush(sender, {}).size();
    }
    EXPECT_LT(sent, 200U);
}

} // namespace
} // namespace Quarro::Transport
