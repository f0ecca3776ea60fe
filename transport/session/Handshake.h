#pragma once

#include "transport/Address.h"
#include "transport/Bytes.h"
#include "transport/Time.h"

#include <optional>
#include <string>

/// The messages that open a connection, in the order they are exchanged. Each `Read` gives nothing unless the bytes
/// are that message, whole.
namespace Quarro::Transport::Handshake {

inline constexpr std::uint8_t ProtocolVersion = 6;
inline constexpr std::size_t LongestPassword = 255;
/// How many of its own addresses a peer lists. Peers may be built with another number.
inline constexpr std::size_t UsualAddressCount = 10;

/// Client, offline. It is padded to the MTU it tries.
struct OpenRequest1 {
    std::uint8_t Protocol = ProtocolVersion;
    std::size_t Mtu = 0;

    Bytes Write() const;
    static std::optional<OpenRequest1> Read(ByteView bytes);
};

/// Server, offline. One that asks for encryption does not read.
struct OpenReply1 {
    std::uint64_t ServerGuid = 0;
    std::uint16_t Mtu = 0;

    Bytes Write() const;
    static std::optional<OpenReply1> Read(ByteView bytes);
};

/// Client, offline.
struct OpenRequest2 {
    Address Server;
    std::uint16_t Mtu = 0;
    std::uint64_t ClientGuid = 0;

    Bytes Write() const;
    static std::optional<OpenRequest2> Read(ByteView bytes);
};

/// Server, offline. Everything after it travels over the link.
struct OpenReply2 {
    std::uint64_t ServerGuid = 0;
    Address Client;
    std::uint16_t Mtu = 0;

    Bytes Write() const;
    static std::optional<OpenReply2> Read(ByteView bytes);
};

/// Server, offline, in place of either reply.
struct Refusal {
    /// A `MessageId`.
    std::uint8_t Reason = 0;
    std::uint64_t ServerGuid = 0;

    Bytes Write() const;
    static std::optional<Refusal> Read(ByteView bytes);
};

/// Client: the first message of the link.
struct ConnectionRequest {
    std::uint64_t ClientGuid = 0;
    Millis ClientTime{};
    std::string Password;

    Bytes Write() const;
    static std::optional<ConnectionRequest> Read(ByteView bytes);
};

/// Server.
struct ConnectionAccepted {
    Address Client;
    std::uint16_t ClientIndex = 0;
    std::size_t AddressCount = UsualAddressCount;
    Millis ClientTime{};
    Millis ServerTime{};

    Bytes Write() const;
    static std::optional<ConnectionAccepted> Read(ByteView bytes);
};

/// Client. The server needs nothing from it but its arrival.
struct NewIncomingConnection {
    Address Server;
    std::size_t AddressCount = UsualAddressCount;
    Millis ServerTime{};
    Millis ClientTime{};

    Bytes Write() const;
};

} // namespace Quarro::Transport::Handshake
