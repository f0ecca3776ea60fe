#pragma once

#include "engine/animation/BoundClip.h"

#include <string>
#include <string_view>

/// The clips that all characters share, by names such as "ped/idle_chat".
namespace Quarro::CommonClips {

std::string AddressOf(std::string_view name);

/// Blocks until the clip is there. Null when it is missing.
ClipRef LoadNow(std::string_view name);

} // namespace Quarro::CommonClips
