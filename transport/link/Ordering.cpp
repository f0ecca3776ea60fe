/*
 * Releases messages channel by channel in the order of their indices. `Take` passes on the
 * expected round, stores early messages in `Held` and drops late ones; each delivered ordered
 * message moves the channel to its next round, which may free held ones. Callers ask `CanTake`
 * first, since `Take` itself sets no limit.
 */
#include "transport/link/Ordering.h"

#include "transport/link/Limits.h"
#include "transport/link/Serial.h"

namespace Quarro::Transport {
namespace {

// One above the greatest 24-bit sequence index, so in `Held` an ordered message sorts after the
// sequenced ones of its round.
constexpr std::uint32_t OrderedSlot = Serial::Range;
constexpr std::size_t LargestFootprint = LargestMessage;
/// Roughly what holding a message costs beside its bytes.
constexpr std::size_t HeldOverhead = 160;

} // namespace

Ordering::Ordering(std::uint32_t firstIndex)
{
    for (Channel& channel : m_Channels)
        channel.ExpectedOrder = firstIndex;
}

bool Ordering::CanTake(const FrameHeader& header) const
{
    // The limit applies to early messages alone. The expected round must still get through,
    // because it is what empties the store.
    if (!UsesChannel(header.Guarantee) || m_HeldFootprint < LargestFootprint)
        return true;
    return !Serial::IsBefore(m_Channels[header.Channel].ExpectedOrder, header.OrderIndex);
}

void Ordering::Take(const FrameHeader& header, MessageBytes&& message, std::vector<MessageBytes>& delivered)
{
    if (!UsesChannel(header.Guarantee)) {
        delivered.push_back(std::move(message));
        return;
    }

    Channel& channel = m_Channels[header.Channel];
    const std::uint32_t slot = IsSequenced(header.Guarantee) ? header.SequenceIndex : OrderedSlot;
    if (header.OrderIndex == channel.ExpectedOrder) {
        Deliver(channel, slot, std::move(message), delivered);
        ReleaseHeld(channel, delivered);
    } else if (!Serial::IsBefore(header.OrderIndex, channel.ExpectedOrder)) {
        // Measured before the move, which may leave `message` empty.
        const std::size_t footprint = HeldOverhead + message.size();
        if (channel.Held.try_emplace({header.OrderIndex, slot}, std::move(message)).second)
            m_HeldFootprint += footprint;
    }
}

void Ordering::Deliver(Channel& channel, std::uint32_t slot, MessageBytes&& message,
                       std::vector<MessageBytes>& delivered)
{
    if (slot == OrderedSlot) {
        channel.ExpectedOrder = Serial::Next(channel.ExpectedOrder);
        // The sending side also restarts its sequence at 0 after an ordered message.
        channel.LeastSequence = 0;
    } else if (Serial::IsBefore(slot, channel.LeastSequence)) {
        return;
    } else {
        // After sequence 5 is delivered this is 6, so a late 4 is dropped.
        channel.LeastSequence = Serial::Next(slot);
    }
    delivered.push_back(std::move(message));
}

void Ordering::ReleaseHeld(Channel& channel, std::vector<MessageBytes>& delivered)
{
    while (!channel.Held.empty()) {
        // Keys sort numerically, not by serial order: at the wrap, round 0 sorts before round
        // 16777215. Hence the search by key instead of taking the first entry.
        const auto next = channel.Held.lower_bound({channel.ExpectedOrder, 0});
        if (next == channel.Held.end() || next->first.first != channel.ExpectedOrder)
            return;

        auto entry = channel.Held.extract(next);
        m_HeldFootprint -= HeldOverhead + entry.mapped().size();
        Deliver(channel, entry.key().second, std::move(entry.mapped()), delivered);
    }
}

} // namespace Quarro::Transport
