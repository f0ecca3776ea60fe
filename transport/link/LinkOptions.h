#pragma once

#include "transport/link/Limits.h"

#include <cstdint>

namespace Quarro::Transport {

struct LinkOptions {
    std::size_t Mtu = LargestMtu;
    /// Send each fragment of a long message only when the one before is acknowledged. Game servers join fragments in
    /// the order they arrive, so nothing less is safe towards them.
    bool PaceFragments = false;
    /// Where the datagram, reliable and order counters of both sides start. The protocol says 0; anything else is for
    /// reaching the wrap without sending sixteen million messages first.
    std::uint32_t FirstNumber = 0;
};

} // namespace Quarro::Transport
