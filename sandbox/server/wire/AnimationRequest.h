#pragma once

#include "sandbox/server/wire/Payload.h"

#include <string_view>

namespace Quarro::Sandbox::Server {

enum class AnimationEnd { Stop, Loop, Freeze };

/// What follows the id of a player or an NPC who is to play a clip, such as "ped/idle_chat".
inline Payload& AddAnimationRequest(Payload& payload, std::string_view clip, AnimationEnd end)
{
    const std::size_t slash = clip.find('/');
    payload.ShortText(clip.substr(0, slash)).ShortText(clip.substr(slash + 1)).Float(1.0f);
    return payload.Bit(end == AnimationEnd::Loop).Bit(false).Bit(false).Bit(end == AnimationEnd::Freeze).I32(0);
}

} // namespace Quarro::Sandbox::Server
