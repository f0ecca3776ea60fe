#pragma once

#include "transport/Address.h"
#include "transport/Bytes.h"
#include "transport/Time.h"

#include <memory>
#include <optional>

namespace Quarro::Transport {

/// A bound IPv4 datagram socket that never blocks, except in `Wait`. One thread uses it; `Wake` is for the others.
class UdpSocket {
public:
    struct Arrival {
        Address From;
        /// Valid until the next `Receive`.
        ByteView Data;
    };

    /// Port 0 takes any free one. Throws `std::system_error` when the address cannot be had.
    explicit UdpSocket(Address local);
    ~UdpSocket();

    std::uint16_t Port() const;

    /// A datagram that the system refuses is lost like any other.
    void Send(Address to, ByteView datagram);
    /// The same, but routers may not cut it up.
    void SendUnfragmented(Address to, ByteView datagram);
    std::optional<Arrival> Receive();

    /// Returns when something may have arrived, when woken, or after the time-out.
    void Wait(Millis timeout);
    /// Ends the current `Wait`, or else the next one. Any thread.
    void Wake();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Quarro::Transport
