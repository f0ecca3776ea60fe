#pragma once

#include "transport/Delivery.h"
#include "transport/Message.h"
#include "transport/Time.h"
#include "transport/bits/BitStream.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quarro::Transport {

/// A client on a real socket. It keeps its port and its GUID from one connection to the next.
///
/// One thread calls it. The protocol runs on another, so nothing here blocks unless it takes a time-out.
class Client {
public:
    /// Told, inside `Connect` or `Receive`, why an attempt could not even start.
    using Complaint = std::function<void(const std::string& reason)>;

    /// Port 0 takes any free one.
    explicit Client(std::uint16_t localPort = 0, Complaint complain = {});
    /// Falls silent at once; see `Flush`.
    ~Client();

    /// False when no socket could be opened. Each `Connect` tries again.
    bool HasSocket() const;

    /// Starts an attempt, whose outcome arrives as a message. One that cannot start (an unknown host, no socket) fails
    /// with `AttemptFailed`, after a second so that retrying does not spin. False while the last one is going on.
    bool Connect(const std::string& host, std::uint16_t port, std::string password);
    /// Says goodbye; `Disconnected` arrives once the server has acknowledged it.
    void Disconnect();

    /// True when the message was handed to the protocol, which drops it if there is no connection or no room.
    bool Send(const BitStream& message, Delivery delivery);
    std::optional<Message> Receive(Millis timeout = {});
    /// Waits until all that was sent has been acknowledged. False on a time-out.
    bool Flush(Millis timeout);

private:
    struct State;

    bool OpenSocket();
    std::optional<Message> FinishLookup();

    std::unique_ptr<State> m_State;
};

} // namespace Quarro::Transport
