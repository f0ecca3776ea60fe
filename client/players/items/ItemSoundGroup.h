#pragma once

#include "client/players/items/ResourceGroup.h"

namespace Quarro {
struct AudioClip;
class Fields;
} // namespace Quarro

namespace Quarro::Items {

struct ItemSound {
    std::string AssetPath;
    Quarro::AssetHandle<Quarro::AudioClip> AssetHandle;
    /// For a "Reload" sound: when it plays, as a share of the reload clip's length.
    float StartTime = 0.0f;

    void Load();
    /// Blocks for the rest of the load. Null when it failed, or nobody holds the item.
    std::shared_ptr<const Quarro::AudioClip> AudioClip() const { return AssetHandle.GetBlocking(); }
};

using WeaponReloadSound = ItemSound;

class ItemSoundGroup : public ResourceGroup<ItemSound> {
public:
    /// Throws on a malformed group.
    void Load(const Fields& group);

    /// Null for a name or an index that the group lacks.
    const ItemSound* GetSoundInfo(std::string_view name, int index) const { return Find(name, index); }
    std::shared_ptr<const AudioClip> GetSound(std::string_view name, int index) const;
};

} // namespace Quarro::Items
