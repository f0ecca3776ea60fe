#pragma once

#include "sandbox/server/Player.h"
#include "sandbox/server/Post.h"
#include "sandbox/server/wire/PayloadReader.h"

/// The messages and rules of joining.
namespace Quarro::Sandbox::Server {

struct JoinRequest {
    std::string Version;
    std::uint8_t Platform = 0;
    std::string Nickname;
    std::string DeviceHash;

    static JoinRequest Read(PayloadReader& reader);
};

/// 1 to 24 characters, none of which could pass for a colour tag or break a line.
bool IsFitNickname(std::string_view nickname);
Post NicknameRejection();

std::uint32_t NameColourFor(PlayerId id);
/// Tells a player their own id.
Post Welcome(const Player& player);
/// Tells others that this player exists.
Post Introduction(const Player& player);

} // namespace Quarro::Sandbox::Server
