#pragma once

#include "tests/transport/BadLine.h"
#include "transport/udp/UdpSocket.h"

#include <map>
#include <mutex>
#include <thread>

namespace Quarro::Testing {

/// A bad network on loopback, in real time: clients connect to `Port()` instead of the server's. The faults apply to
/// each direction, so a round trip takes twice the delay.
class LossyRelay {
public:
    explicit LossyRelay(std::uint16_t serverPort, LineFaults faults = {});

    std::uint16_t Port() const { return m_Front.Port(); }
    /// From any thread. A loss of 1 cuts the line.
    void SetFaults(LineFaults faults);

private:
    /// Each client reaches the server from a port of its own.
    struct Lane {
        Transport::UdpSocket Back{{Transport::Address::LoopbackIp, 0}};
        BadLine Up{{}, 1};
        BadLine Down{{}, 2};
    };

    void Forward();

    Transport::Address m_Server;
    Transport::UdpSocket m_Front;
    std::map<Transport::Address, Lane> m_Lanes;
    std::mutex m_Mutex;
    LineFaults m_Faults;
    std::jthread m_Thread;
};

} // namespace Quarro::Testing
