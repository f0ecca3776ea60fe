#include "client/network/handlers/AnimationRequest.h"

#include "client/network/PacketData.h"
#include "engine/base/Text.h"

namespace Quarro::Network {

std::optional<AnimationPlaybackParams> ReadAnimationRequest(PacketData& data)
{
    const std::string library = Text::ToLower(data.ReadString<std::uint8_t>());
    const std::string name = Text::ToLower(data.ReadString<std::uint8_t>());
    if (name == "null")
        return std::nullopt;

    AnimationPlaybackParams params{.Name = library + "/" + name};
    params.Speed = data.ReadFloat();
    params.Loop = data.ReadBool();
    params.LockX = data.ReadBool();
    params.LockY = data.ReadBool();
    params.Freeze = data.ReadBool();
    params.Time = data.ReadInt32();
    return params;
}

} // namespace Quarro::Network
