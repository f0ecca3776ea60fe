#pragma once

#include "transport/Message.h"
#include "transport/Time.h"

#include <vector>

namespace Quarro::Transport {

struct OutgoingDatagram {
    Address To;
    Bytes Data;
    /// It measures the path, so a router must drop it rather than cut it up.
    bool IsMtuProbe = false;
};

/// What an endpoint has produced and its driver has not yet collected.
struct Output {
    std::vector<OutgoingDatagram> Datagrams;
    std::vector<Message> Messages;
};

/// One end of the protocol as a state machine: datagrams and the time go in, datagrams and messages come out.
/// `SocketLoop` drives one with a real socket and clock; tests drive them with neither.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    /// Takes anything that arrived, from anyone.
    virtual void Receive(Address from, ByteView datagram, Millis now) = 0;
    /// Sends what is due and notices time-outs. Call it after receiving, and at least every 10 ms.
    virtual void Update(Millis now) = 0;

    Output& Produced() { return m_Produced; }

private:
    Output m_Produced;
};

} // namespace Quarro::Transport
