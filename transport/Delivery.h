#pragma once

#include <cstdint>

namespace Quarro::Transport {

/// What the receiver is promised about a message. The values travel on the wire.
enum class Reliability : std::uint8_t {
    Unreliable = 0,
    /// May be lost, and is dropped when a newer sequenced message of its channel came first.
    UnreliableSequenced = 1,
    Reliable = 2,
    ReliableOrdered = 3,
    /// Resent until it arrives, but then still dropped when a newer sequenced message came first.
    ReliableSequenced = 4,
};

/// Messages always leave in the order they were given; priority only decides how soon the socket is woken for them.
enum class Priority : std::uint8_t { Immediate = 0, High = 1, Medium = 2, Low = 3 };

inline constexpr std::uint8_t ChannelCount = 32;

/// How one message is to travel. A channel beyond the last travels as channel 0.
struct Delivery {
    Reliability Guarantee = Reliability::ReliableOrdered;
    std::uint8_t Channel = 0;
    Priority Urgency = Priority::High;
};

constexpr bool IsReliable(Reliability reliability)
{
    return reliability >= Reliability::Reliable;
}

constexpr bool IsSequenced(Reliability reliability)
{
    return reliability == Reliability::UnreliableSequenced || reliability == Reliability::ReliableSequenced;
}

/// Whether the message has a place in a channel's order.
constexpr bool UsesChannel(Reliability reliability)
{
    return IsSequenced(reliability) || reliability == Reliability::ReliableOrdered;
}

} // namespace Quarro::Transport
