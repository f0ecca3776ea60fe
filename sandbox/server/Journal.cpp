/*
 * Sorts an incoming message into RPC, custom RPC or packet, and picks recorded entries out again
 * by kind and id.
 */
#include "sandbox/server/Journal.h"

#include "engine/base/Text.h"
#include "transport/Signal.h"

namespace Quarro::Sandbox::Server {

Heard Heard::Parse(Transport::ByteView message)
{
    if (const std::optional<Transport::Signal> signal = Transport::ReadSignal(message)) {
        return {.Type = Kind::Rpc,
                .Id = Text::Parse<int>(signal->Slot).value_or(-1),
                .Data = {signal->Payload.begin(), signal->Payload.end()}};
    }

    PayloadReader reader(message);
    Heard heard{.Type = Kind::Packet, .Id = reader.U8()};
    // Only this one packet id is followed by a second, 16-bit id, which takes its place.
    if (heard.Id == static_cast<int>(Packet::Custom))
        heard = {.Type = Kind::CustomRpc, .Id = reader.U16()};
    heard.Data = reader.Raw(reader.BytesLeft());
    return heard;
}

std::vector<Heard> Journal::Select(Heard::Kind type, int id) const
{
    std::vector<Heard> selected;
    for (const Heard& entry : m_Entries) {
        if (entry.Type == type && entry.Id == id)
            selected.push_back(entry);
    }
    return selected;
}

} // namespace Quarro::Sandbox::Server
