#pragma once

#include "sandbox/server/wire/Ids.h"
#include "sandbox/server/wire/Payload.h"
#include "transport/Delivery.h"

namespace Quarro::Sandbox::Server {

/// A whole message, built once and sent to any number of players. An RPC of either kind is reliable and ordered, a
/// packet unreliable and sequenced; change `How` for anything else.
struct Post {
    Post(Rpc id, const Payload& payload = {});
    Post(CustomRpc id, const Payload& payload = {});
    Post(Packet id, const Payload& payload = {});

    Transport::BitStream Bits;
    Transport::Delivery How;
};

} // namespace Quarro::Sandbox::Server
