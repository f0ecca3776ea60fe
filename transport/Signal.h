#pragma once

#include "transport/bits/BitStream.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quarro::Transport {

/// A one-way remote call: a payload for whoever listens on a named slot.
struct Signal {
    std::string Slot;
    /// Points into the message it was read from. Its length is rounded up to whole bytes.
    ByteView Payload;
};

/// Appends the whole message, id first, to `message`.
void WriteSignal(BitStream& message, std::string_view slot, const BitStream& payload);

/// Nothing when the message is no signal.
std::optional<Signal> ReadSignal(ByteView message);

/// Peers may also call functions, which answer. We offer none, so a call is due this error reply (reliable and
/// ordered). Nothing when the message is no call.
std::optional<Bytes> RefuseCall(ByteView message);

} // namespace Quarro::Transport
