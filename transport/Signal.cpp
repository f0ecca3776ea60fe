#include "transport/Signal.h"

#include "transport/Message.h"
#include "transport/bits/Compressed.h"

namespace Quarro::Transport {
namespace {

enum class RpcKind : std::uint8_t { Call = 0, Signal = 2 };

constexpr std::size_t HeaderSize = 2;
constexpr std::size_t LongestName = 255;
constexpr std::uint8_t UnknownFunction = 0;

bool IsRpc(ByteView message, RpcKind kind)
{
    return message.size() > HeaderSize && message[0] == MessageId::Rpc && RpcKind{message[1]} == kind;
}

} // namespace

void WriteSignal(BitStream& message, std::string_view slot, const BitStream& payload)
{
    message.WriteU8(MessageId::Rpc);
    message.WriteU8(static_cast<std::uint8_t>(RpcKind::Signal));
    WriteString(message, slot);
    message.AlignWrite();
    message.WriteStream(payload);
}

std::optional<Signal> ReadSignal(ByteView message)
{
    if (!IsRpc(message, RpcKind::Signal))
        return std::nullopt;

    BitStream stream(message.subspan(HeaderSize));
    std::string slot = ReadString(stream, LongestName);
    stream.AlignRead();
    return Signal{std::move(slot), message.last(stream.UnreadBits() / 8)};
}

std::optional<Bytes> RefuseCall(ByteView message)
{
    if (!IsRpc(message, RpcKind::Call))
        return std::nullopt;

    BitStream stream(message.subspan(HeaderSize));
    const std::string name = ReadString(stream, LongestName);

    Bytes reply{MessageId::RpcError, UnknownFunction};
    reply.insert(reply.end(), name.begin(), name.end());
    reply.push_back(0);
    return reply;
}

} // namespace Quarro::Transport
