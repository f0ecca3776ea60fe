// Throws datagrams at both ends of a session, in any stage of its life, between stretches of ordinary traffic.
#include "tests/transport/SimulatedSession.h"
#include "transport/Message.h"
#include "transport/Signal.h"
#include "transport/bits/ByteWriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace Quarro::Testing {
namespace {

using namespace Transport;

// ConsumeEnum picks from zero up to kMaxValue, so that has to stay equal to the last move and the
// values must have no holes.
enum class Move { Wait, Connect, Disconnect, Send, Datagram, Frame, Call, kMaxValue = Call };

// Has to differ from both addresses of the session, since it plays a sender that neither end
// knows.
constexpr Address Stranger{0x0A000003, 5};

Bytes ArbitraryBytes(FuzzedDataProvider& input)
{
    // May be empty, and comes out shorter than asked once the input runs low.
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 200));
}

/// Counters near zero, where the receiver expects them, on either side of the wrap.
std::uint32_t NearbyNumber(FuzzedDataProvider& input)
{
    // A negative number wraps when converted: -4 becomes 4294967292, just below the wrap.
    return static_cast<std::uint32_t>(input.ConsumeIntegralInRange(-4, 12));
}

/// Random bytes seldom parse this far.
Bytes PlausibleDatagram(FuzzedDataProvider& input)
{
    FrameHeader header{.Guarantee = static_cast<Reliability>(input.ConsumeIntegralInRange(0, 4)),
                       .Channel = input.ConsumeIntegralInRange<std::uint8_t>(0, 1),
                       .ReliableNumber = NearbyNumber(input),
                       .SequenceIndex = NearbyNumber(input),
                       .OrderIndex = NearbyNumber(input)};
    if (input.ConsumeBool())
        header.Split = Fragment{NearbyNumber(input), input.ConsumeBool(), NearbyNumber(input)};
    const Bytes body = ArbitraryBytes(input);
    // The length is true to the body, at most 200 * 8 = 1600 bits, so it fits and the frame is not
    // refused for a false length.
    header.BodyBits = static_cast<std::uint16_t>(body.size() * 8);

    Bytes datagram{DatagramFlag::Online};
    ByteWriter(datagram).U24(NearbyNumber(input));
    WriteFrame(datagram, header, body);
    return datagram;
}

void Inject(SimulatedSession& session, FuzzedDataProvider& input, const Bytes& datagram)
{
    // One number in eight makes it a stranger; otherwise the datagram claims to come from the
    // other end of the session.
    const bool isStranger = input.ConsumeIntegralInRange(0, 7) == 7;
    if (input.ConsumeBool())
        session.Server.Receive(isStranger ? Stranger : session.ClientAddress, datagram, session.Now);
    else
        session.Client.Receive(isStranger ? Stranger : session.ServerAddress, datagram, session.Now);
}

/// A delivered message seldom starts as an RPC does, so the reading of its name gets bytes of its own.
void ReadCall(FuzzedDataProvider& input)
{
    Bytes message{MessageId::Rpc, input.PickValueInArray<std::uint8_t>({0, 2})};
    const Bytes rest = ArbitraryBytes(input);
    message.insert(message.end(), rest.begin(), rest.end());
    // Both readers get the same message and their results are dropped, as only a failure inside
    // them matters.
    ReadSignal(message);
    RefuseCall(message);
}

void SendBothWays(SimulatedSession& session, FuzzedDataProvider& input)
{
    // Parentheses make this a count and a value: up to 4000 copies of one byte. A count of 0 is
    // allowed, so the ends are also asked to send nothing.
    const Bytes message(input.ConsumeIntegralInRange<std::size_t>(0, 4000), input.ConsumeIntegral<std::uint8_t>());
    const Delivery delivery{static_cast<Reliability>(input.ConsumeIntegralInRange(0, 4)),
                            input.ConsumeIntegral<std::uint8_t>()};
    // Both ends send whether or not they are connected, so sending is tried in every stage.
    session.Client.Send(message, message.size() * 8, delivery, session.Now);
    session.Server.Send(session.ClientAddress, message, message.size() * 8, delivery, session.Now);
}

void Play(SimulatedSession& session, FuzzedDataProvider& input)
{
    switch (input.ConsumeEnum<Move>()) {
    case Move::Wait:
        // Three waits in five move the clock not at all, which keeps many moves close together.
        // The others jump half a second or six seconds, to set off whatever depends on time.
        session.Now += Millis(input.PickValueInArray({0, 0, 0, 500, 6000}));
        session.Step();
        break;
    case Move::Connect:
        session.Client.Connect(session.ServerAddress, input.ConsumeRandomLengthString(2), session.Now);
        // Between 0 and 6 ticks pass, so the next move may come while the connection is still
        // being made.
        session.Pass(input.ConsumeIntegralInRange(0, 6) * session.Tick);
        break;
    case Move::Disconnect:
        if (input.ConsumeBool())
            session.Client.Disconnect(session.Now);
        else
            session.Server.DisconnectAll(session.Now);
        break;
    case Move::Send:
        SendBothWays(session, input);
        break;
    case Move::Datagram:
        Inject(session, input, ArbitraryBytes(input));
        break;
    case Move::Frame:
        Inject(session, input, PlausibleDatagram(input));
        break;
    case Move::Call:
        ReadCall(input);
        break;
    }
}

void ReadMessages(Endpoint& end)
{
    // Taking the list leaves an empty one behind, so each message is read once. The loop keeps the
    // taken list alive while it runs.
    for (const Message& message : std::exchange(end.Produced().Messages, {})) {
        // SendBothWays may send an empty message, but an endpoint must never deliver one.
        if (message.Data.size() == 0)
            std::abort();
        ReadSignal(message.Data);
        RefuseCall(message.Data);
    }
}

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quarro::Testing;

    FuzzedDataProvider input(data, size);
    // A new session for each input, so that a failure can be replayed from that input alone.
    SimulatedSession session;
    // Choosing a move uses up at least one byte, so the loop ends. If the bytes run out within a
    // move, the provider fills in the lowest values.
    while (input.remaining_bytes() > 0) {
        Play(session, input);
        ReadMessages(session.Client);
        ReadMessages(session.Server);
    }
    return 0;
}
