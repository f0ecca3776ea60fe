/*
 * Builds each kind of message as the header that `Heard::Parse` strips from incoming ones,
 * followed by the payload's bits.
 */
#include "sandbox/server/Post.h"

#include "transport/Signal.h"

namespace Quarro::Sandbox::Server {

Post::Post(Rpc id, const Payload& payload)
{
    // The slot is the id in decimal text, so 25 becomes "25".
    Transport::WriteSignal(Bits, std::to_string(static_cast<int>(id)), payload.Bits());
}

Post::Post(CustomRpc id, const Payload& payload)
{
    Bits.WriteU8(static_cast<std::uint8_t>(Packet::Custom));
    Bits.WriteU16(static_cast<std::uint16_t>(id));
    Bits.WriteStream(payload.Bits());
}

Post::Post(Packet id, const Payload& payload) : How{.Guarantee = Transport::Reliability::UnreliableSequenced}
{
    Bits.WriteU8(static_cast<std::uint8_t>(id));
    Bits.WriteStream(payload.Bits());
}

} // namespace Quarro::Sandbox::Server
