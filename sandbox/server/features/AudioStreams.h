#pragma once

#include "sandbox/server/Post.h"

/// The messages that open, feed and close a client's streams of sound. A handle is the server's to choose.
namespace Quarro::Sandbox::Server::AudioStreams {

enum Attachment : std::uint8_t { AtPosition = 1, OnPlayer = 2 };
inline constexpr std::uint8_t NoEffect = 0;

inline Post OpenOnPlayer(std::int32_t handle, PlayerId player)
{
    return {CustomRpc::AudioStreamOpen,
            Payload().I32(handle).Float(1.0f).Bit(true).U8(OnPlayer).U16(player).U8(NoEffect)};
}

inline Post OpenAt(std::int32_t handle, const Vec3& position)
{
    return {CustomRpc::AudioStreamOpen,
            Payload().I32(handle).Float(1.0f).Bit(true).U8(AtPosition).Vector(position).U8(NoEffect)};
}

/// A packet that is lost stays lost: by the time it came again, its moment would have passed.
inline Post Data(std::int32_t handle, Transport::ByteView packet)
{
    Post post(CustomRpc::AudioData, Payload().I32(handle).I32(static_cast<std::int32_t>(packet.size())).Raw(packet));
    post.How.Guarantee = Transport::Reliability::UnreliableSequenced;
    return post;
}

inline Post Close(std::int32_t handle)
{
    return {CustomRpc::AudioStreamClose, Payload().I32(handle)};
}

} // namespace Quarro::Sandbox::Server::AudioStreams
