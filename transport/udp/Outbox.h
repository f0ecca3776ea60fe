#pragma once

#include "transport/Address.h"
#include "transport/Delivery.h"
#include "transport/bits/BitStream.h"

#include <mutex>
#include <vector>

namespace Quarro::Transport {

/// Messages on their way from the application to the socket's thread. They lie end to end in one buffer, under a lock
/// that is never held for longer than a copy, so sending neither allocates nor waits for the protocol.
class Outbox {
public:
    struct Letter {
        Address To;
        Delivery How;
        std::size_t Bits = 0;
    };

    /// Any thread. False when it is full.
    bool Put(Address to, const BitStream& message, Delivery delivery);

    /// Empties it, calling `take(letter, bytes)` for each message in order. False when there was none.
    /// One thread at a time.
    template <class Take>
    bool Drain(const Take& take)
    {
        SwapBatches();
        ByteView rest = m_Draining.Contents;
        for (const Letter& letter : m_Draining.Letters) {
            take(letter, rest.first(BytesFor(letter.Bits)));
            rest = rest.subspan(BytesFor(letter.Bits));
        }
        return !m_Draining.Letters.empty();
    }

private:
    struct Batch {
        std::vector<Letter> Letters;
        Bytes Contents;
    };

    void SwapBatches();

    std::mutex m_Mutex;
    Batch m_Filling;
    Batch m_Draining;
};

} // namespace Quarro::Transport
