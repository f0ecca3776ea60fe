#pragma once

#include "transport/Address.h"
#include "transport/MessageBytes.h"

namespace Quarro::Transport {

/// The first bytes that the protocol keeps for itself.
namespace MessageId {
enum : std::uint8_t {
    Ping = 0,
    Pong = 3,
    OpenRequest1 = 5,
    OpenReply1 = 6,
    OpenRequest2 = 7,
    OpenReply2 = 8,
    ConnectionRequest = 9,
    ReceiptAcknowledged = 14,
    ReceiptLost = 15,
    ConnectionAccepted = 16,
    AttemptFailed = 17,
    AlreadyConnected = 18,
    NewIncomingConnection = 19,
    ServerFull = 20,
    Disconnected = 21,
    ConnectionLost = 22,
    Banned = 23,
    WrongPassword = 24,
    WrongProtocol = 25,
    ConnectedTooRecently = 26,
    /// The first id that belongs to the application.
    Timestamp = 27,
    RpcError = 73,
    Rpc = 74,
};
}

/// What the application receives: a peer's message, or the single id byte of news about the connection.
struct Message {
    Address From;
    /// Never empty.
    MessageBytes Data;

    std::uint8_t Id() const { return Data.front(); }
};

} // namespace Quarro::Transport
