#pragma once

#include "tests/transport/BadLine.h"
#include "transport/session/ClientEndpoint.h"
#include "transport/session/ServerEndpoint.h"

#include <utility>

namespace Quarro::Testing {

/// Both ends of the protocol, joined by two lines and a hand-driven clock.
struct SimulatedSession {
    static constexpr Transport::Address ClientAddress{0x0A000002, 40000};
    static constexpr Transport::Address ServerAddress{0x0A000001, 7777};
    static constexpr Transport::Millis Tick{10};

    Transport::ClientEndpoint Client{1};
    Transport::ServerEndpoint Server{2, {}};
    BadLine Up{{}, 1};
    BadLine Down{{}, 2};
    /// A longer datagram does not get through to the server.
    std::size_t PathMtu = 1500;
    Transport::Millis Now{};

    void Step()
    {
        Now += Tick;
        for (const Transport::Bytes& datagram : Down.TakeArrived(Now))
            Client.Receive(ServerAddress, datagram, Now);
        Client.Update(Now);
        for (const auto& datagram : std::exchange(Client.Produced().Datagrams, {})) {
            if (datagram.Data.size() + Transport::UdpHeaderSize <= PathMtu)
                Up.Put(datagram.Data, Now);
        }

        for (const Transport::Bytes& datagram : Up.TakeArrived(Now))
            Server.Receive(ClientAddress, datagram, Now);
        Server.Update(Now);
        for (const auto& datagram : std::exchange(Server.Produced().Datagrams, {})) {
            if (datagram.To == ClientAddress)
                Down.Put(datagram.Data, Now);
        }
    }

    void Pass(Transport::Millis duration)
    {
        for (const Transport::Millis end = Now + duration; Now < end;)
            Step();
    }

    /// The ids of the messages that an end has produced since the last call.
    static std::vector<int> TakeIds(Transport::Endpoint& end)
    {
        std::vector<int> ids;
        for (const Transport::Message& message : std::exchange(end.Produced().Messages, {}))
            ids.push_back(message.Id());
        return ids;
    }
};

} // namespace Quarro::Testing
