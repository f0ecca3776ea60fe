/*
 * Reads a sound group from JSON into named lists of variants and hands out their clips, which load
 * once the group is referenced.
 */
#include "client/players/items/ItemSoundGroup.h"

#include "engine/assets/Fields.h"
#include "engine/sound/AudioClip.h"

namespace Quarro::Items {
namespace {

ItemSound ReadSound(std::string_view name, const Fields& entry)
{
    // Only "Reload" may be an object, and then both keys are required. Every other entry has to be
    // a plain path, which leaves StartTime at 0.
    if (name == "Reload" && entry.IsObject())
        return {.AssetPath = entry.Get<std::string>("path"), .StartTime = entry.Get<float>("startTime")};
    return {.AssetPath = entry.As<std::string>()};
}

} // namespace

void ItemSound::Load()
{
    AssetHandle = Assets::Load<Quarro::AudioClip>("Assets/Sounds/" + AssetPath + ".wav");
}

void ItemSoundGroup::Load(const Fields& group)
{
    for (const auto& [name, value] : group.Members()) {
        for (const Fields& entry : value.IsList() ? value.Elements() : std::vector{value})
            m_Lists[name].push_back(ReadSound(name, entry));
    }
}

std::shared_ptr<const AudioClip> ItemSoundGroup::GetSound(std::string_view name, int index) const
{
    const ItemSound* sound = Find(name, index);
    return sound ? sound->AudioClip() : nullptr;
}

} // namespace Quarro::Items
