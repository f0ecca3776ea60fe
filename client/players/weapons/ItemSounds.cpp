/*
 * Picks a random variant of an item's named sound, and plays a clip from the place and in the
 * direction of a scene object.
 */
#include "client/players/weapons/ItemSounds.h"

#include "client/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::ItemSounds {

std::shared_ptr<const AudioClip> Pick(const Items::ItemInfo& item, std::string_view name)
{
    if (!item.SoundGroup)
        return nullptr;
    // The draw is bounded by the variants of this very name, as names may differ in how many they
    // have.
    return item.GetSound(name, Random::Range(0, static_cast<int>(item.SoundGroup->Variants(name).size())));
}

void Play(std::shared_ptr<const AudioClip> clip, SceneObject& source, float volume, float range)
{
    constexpr float FullVolumeRange = 1.0f;
    AudioManager::PlaySound(std::move(clip), source.Position(), source.Forward(), volume, FullVolumeRange, range,
                            &source);
}

} // namespace Quarro::ItemSounds
