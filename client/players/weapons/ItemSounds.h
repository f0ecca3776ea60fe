#pragma once

#include "client/players/items/ItemInfo.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::ItemSounds {

/// Metres over which an item is heard, unless it is a shot.
inline constexpr float DefaultRange = 25.0f;

/// Any one of the item's sounds of that name; null when it has none.
std::shared_ptr<const AudioClip> Pick(const Items::ItemInfo& item, std::string_view name);

/// Once, from `source` and following it. Without a clip nothing happens.
void Play(std::shared_ptr<const AudioClip> clip, SceneObject& source, float volume, float range = DefaultRange);

} // namespace Quarro::ItemSounds
