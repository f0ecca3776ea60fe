#pragma once

#include "transport/Delivery.h"
#include "transport/Message.h"
#include "transport/ServerRules.h"
#include "transport/Time.h"
#include "transport/bits/BitStream.h"

#include <memory>
#include <optional>

namespace Quarro::Transport {

/// A server on a real socket. A client is announced by a `NewIncomingConnection` message from its address, and its
/// last message is `Disconnected` or `ConnectionLost`.
///
/// One thread receives; any thread may call the rest. The protocol runs on a thread of its own.
class Server {
public:
    /// Port 0 takes any free one. Throws `std::system_error` when the address cannot be had.
    Server(Address local, ServerRules rules);
    /// Falls silent at once, as a crash would; see `Shutdown`.
    ~Server();

    std::uint16_t Port() const;
    void SetRules(ServerRules rules);
    /// Refuses new connections from this IP address for a while.
    void Ban(std::uint32_t ip, Millis duration);

    /// True when the message was handed to the protocol, which drops it if that client is gone or has no room.
    bool Send(Address client, const BitStream& message, Delivery delivery);
    std::optional<Message> Receive(Millis timeout = {});
    Millis RoundTripTime(Address client) const;

    /// Says goodbye after everything that was sent before.
    void Disconnect(Address client);
    /// Says goodbye to every client and waits for their acknowledgements, at most this long.
    void Shutdown(Millis timeout);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Quarro::Transport
