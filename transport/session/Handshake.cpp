/*
 * Turns the messages that open a connection into bytes and back. The offline ones carry a fixed
 * marker that their readers check before anything else is believed, while the later ones travel
 * over the link and start with their id alone. Most readers take the fields in wire order without
 * checking each one, then let IfWhole reject the result if the reader ran short at any point. Each
 * Write and its Read must therefore keep the same field order.
 */
#include "transport/session/Handshake.h"

#include "transport/Message.h"
#include "transport/bits/ByteReader.h"
#include "transport/bits/ByteWriter.h"
#include "transport/link/Limits.h"

#include <algorithm>
#include <array>

namespace Quarro::Transport::Handshake {
namespace {

/// Sets the offline messages apart from whatever else reaches a port.
constexpr std::array<std::uint8_t, 16> Magic{0x00, 0xFF, 0xFF, 0x00, 0xFE, 0xFE, 0xFE, 0xFE,
                                             0xFD, 0xFD, 0xFD, 0xFD, 0x12, 0x34, 0x56, 0x78};
constexpr std::uint8_t NoSecurity = 0;
constexpr std::size_t TwoTimesSize = 16;

// Refusal::Read accepts an id only if it is listed here, so a new reason has to be added before a
// client can recognise it.
constexpr std::array RefusalReasons{MessageId::AttemptFailed, MessageId::AlreadyConnected,
                                    MessageId::ServerFull,    MessageId::Banned,
                                    MessageId::WrongProtocol, MessageId::ConnectedTooRecently};

Bytes BeginOffline(std::uint8_t id)
{
    Bytes bytes{id};
    ByteWriter(bytes).Append(Magic);
    return bytes;
}

// The comparison includes the length, so a datagram that ends inside the marker does not match.
bool SkipMagic(ByteReader& reader)
{
    return std::ranges::equal(reader.Take(Magic.size()), Magic);
}

// The id must be consumed first, since the marker follows it. After a mismatch the reader stands
// somewhere inside the header, so callers give up instead of trying another message on it.
bool SkipOfflineHeader(ByteReader& reader, std::uint8_t id)
{
    return reader.U8() == id && SkipMagic(reader);
}

// The reader comes by reference and is examined only in the body, after the argument for the
// message has been built. Callers can thus read fields inside that argument and still have their
// failures noticed. Braced initialisers run from left to right, so the order of the fields there
// is the order on the wire.
template <class T>
std::optional<T> IfWhole(const ByteReader& reader, T message)
{
    return reader.Failed() ? std::nullopt : std::optional<T>(std::move(message));
}

/// A peer may list its own addresses for punching through NAT. We have no use for that and list unused ones.
void WriteAddressesAndTimes(ByteWriter<>& writer, std::size_t addressCount, Millis echoedTime, Millis ownTime)
{
    for (std::size_t index = 0; index < addressCount; ++index)
        writer.WriteAddress({});
    writer.Time(echoedTime);
    writer.Time(ownTime);
}

} // namespace

// The MTU is not written as a number: the length of the datagram stands for it, and Read adds the
// UDP header size back. Removing the padding would change the MTU that the server sees.
Bytes OpenRequest1::Write() const
{
    Bytes bytes = BeginOffline(MessageId::OpenRequest1);
    bytes.push_back(Protocol);
    bytes.resize(LargestDatagram(Mtu));
    return bytes;
}

std::optional<OpenRequest1> OpenRequest1::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (!SkipOfflineHeader(reader, MessageId::OpenRequest1))
        return std::nullopt;
    // The padding is not examined, so whole means only that the protocol byte was there.
    return IfWhole(reader, OpenRequest1{.Protocol = reader.U8(), .Mtu = bytes.size() + UdpHeaderSize});
}

Bytes OpenReply1::Write() const
{
    Bytes bytes = BeginOffline(MessageId::OpenReply1);
    ByteWriter writer(bytes);
    writer.U64(ServerGuid);
    writer.U8(NoSecurity);
    writer.U16(Mtu);
    return bytes;
}

std::optional<OpenReply1> OpenReply1::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (!SkipOfflineHeader(reader, MessageId::OpenReply1))
        return std::nullopt;
    const std::uint64_t guid = reader.U64();
    if (reader.U8() != NoSecurity)
        return std::nullopt;
    return IfWhole(reader, OpenReply1{.ServerGuid = guid, .Mtu = reader.U16()});
}

Bytes OpenRequest2::Write() const
{
    Bytes bytes = BeginOffline(MessageId::OpenRequest2);
    ByteWriter writer(bytes);
    writer.WriteAddress(Server);
    writer.U16(Mtu);
    writer.U64(ClientGuid);
    return bytes;
}

std::optional<OpenRequest2> OpenRequest2::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (!SkipOfflineHeader(reader, MessageId::OpenRequest2))
        return std::nullopt;
    return IfWhole(reader,
                   OpenRequest2{.Server = reader.ReadAddress(), .Mtu = reader.U16(), .ClientGuid = reader.U64()});
}

Bytes OpenReply2::Write() const
{
    Bytes bytes = BeginOffline(MessageId::OpenReply2);
    ByteWriter writer(bytes);
    writer.U64(ServerGuid);
    writer.WriteAddress(Client);
    writer.U16(Mtu);
    writer.U8(NoSecurity);
    return bytes;
}

std::optional<OpenReply2> OpenReply2::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (!SkipOfflineHeader(reader, MessageId::OpenReply2))
        return std::nullopt;
    return IfWhole(reader, OpenReply2{.ServerGuid = reader.U64(), .Client = reader.ReadAddress(), .Mtu = reader.U16()});
}

// A wrong protocol puts one version byte between the reason and the marker, which then starts at
// offset 2 instead of 1. The message takes 26 bytes in that case and 25 otherwise.
Bytes Refusal::Write() const
{
    Bytes bytes{Reason};
    ByteWriter writer(bytes);
    if (Reason == MessageId::WrongProtocol)
        writer.U8(ProtocolVersion);
    writer.Append(Magic);
    writer.U64(ServerGuid);
    return bytes;
}

std::optional<Refusal> Refusal::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    const std::uint8_t reason = reader.U8();
    // This byte has to be skipped before the marker is compared, or a refusal for the wrong
    // protocol would not be recognised.
    if (reason == MessageId::WrongProtocol)
        reader.Take(sizeof(ProtocolVersion));
    if (std::ranges::count(RefusalReasons, reason) == 0 || !SkipMagic(reader))
        return std::nullopt;
    return IfWhole(reader, Refusal{.Reason = reason, .ServerGuid = reader.U64()});
}

Bytes ConnectionRequest::Write() const
{
    Bytes bytes{MessageId::ConnectionRequest};
    ByteWriter writer(bytes);
    writer.U64(ClientGuid);
    writer.Time(ClientTime);
    writer.U8(NoSecurity);
    // The password has no length in front of it and so must stay the last field. Anything beyond
    // 255 bytes is cut off.
    for (const char byte : Password.substr(0, LongestPassword))
        writer.U8(static_cast<std::uint8_t>(byte));
    return bytes;
}

std::optional<ConnectionRequest> ConnectionRequest::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (reader.U8() != MessageId::ConnectionRequest)
        return std::nullopt;

    ConnectionRequest request;
    request.ClientGuid = reader.U64();
    request.ClientTime = reader.Time();
    reader.Take(sizeof(NoSecurity));
    // Rest leaves the reader where it is, so both calls see the same bytes. With nothing left the
    // password is empty, which is still a whole message.
    request.Password.assign(reader.Rest().begin(), reader.Rest().end());
    return IfWhole(reader, std::move(request));
}

Bytes ConnectionAccepted::Write() const
{
    Bytes bytes{MessageId::ConnectionAccepted};
    ByteWriter writer(bytes);
    writer.WriteAddress(Client);
    writer.U16(ClientIndex);
    WriteAddressesAndTimes(writer, AddressCount, ClientTime, ServerTime);
    return bytes;
}

std::optional<ConnectionAccepted> ConnectionAccepted::Read(ByteView bytes)
{
    ByteReader reader(bytes);
    if (reader.U8() != MessageId::ConnectionAccepted)
        return std::nullopt;

    ConnectionAccepted accepted;
    accepted.Client = reader.ReadAddress();
    accepted.ClientIndex = reader.U16();
    // The size is unsigned, so with 10 bytes left the subtraction of 16 below would wrap to a huge
    // number instead of going negative.
    if (reader.Rest().size() < TwoTimesSize)
        return std::nullopt;

    // The number of addresses is not sent but follows from the length: what lies between the index
    // and the last 16 bytes is the list. Taking it leaves exactly the two eight-byte times to
    // read.
    accepted.AddressCount = reader.Take(reader.Rest().size() - TwoTimesSize).size() / AddressSize;
    accepted.ClientTime = reader.Time();
    accepted.ServerTime = reader.Time();
    return accepted;
}

Bytes NewIncomingConnection::Write() const
{
    Bytes bytes{MessageId::NewIncomingConnection};
    ByteWriter writer(bytes);
    writer.WriteAddress(Server);
    // The echoed time goes first and the sender's own second, so the two times stand in the
    // opposite order to ConnectionAccepted.
    WriteAddressesAndTimes(writer, AddressCount, ServerTime, ClientTime);
    return bytes;
}

} // namespace Quarro::Transport::Handshake
