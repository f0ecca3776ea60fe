/*
 * Turns a shared clip's name into its asset address and loads it there: "ped/idle_chat" becomes
 * "Assets/Animations/Common/ped/idle_chat.anim".
 */
#include "client/world/clips/CommonClips.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace Quarro::CommonClips {

std::string AddressOf(std::string_view name)
{
    return fmt::format("Assets/Animations/Common/{}.anim", name);
}

ClipRef LoadNow(std::string_view name)
{
    return Assets::Load<AnimationClip>(AddressOf(name)).GetBlocking();
}

} // namespace Quarro::CommonClips
