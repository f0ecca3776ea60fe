#pragma once

#include "transport/MessageBytes.h"
#include "transport/link/Frame.h"

#include <array>
#include <map>
#include <vector>

namespace Quarro::Transport {

/// Delivers each channel's messages in their order. An ordered message closes a round; the sequenced messages sent
/// during that round carry its order index and go before it, newest wins.
class Ordering {
public:
    explicit Ordering(std::uint32_t firstIndex);

    /// False when the message is early and too much is being held already.
    bool CanTake(const FrameHeader& header) const;
    /// Delivers the message with all that waited for it, holds it, or drops it as outdated.
    void Take(const FrameHeader& header, MessageBytes&& message, std::vector<MessageBytes>& delivered);

private:
    /// A round's order index, and a place in the round: a sequence index, or after them all for the ordered message.
    using Place = std::pair<std::uint32_t, std::uint32_t>;

    struct Channel {
        std::uint32_t ExpectedOrder = 0;
        std::uint32_t LeastSequence = 0;
        std::map<Place, MessageBytes> Held;
    };

    static void Deliver(Channel& channel, std::uint32_t slot, MessageBytes&& message,
                        std::vector<MessageBytes>& delivered);
    void ReleaseHeld(Channel& channel, std::vector<MessageBytes>& delivered);

    std::array<Channel, ChannelCount> m_Channels;
    std::size_t m_HeldFootprint = 0;
};

} // namespace Quarro::Transport
