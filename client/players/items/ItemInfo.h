#pragma once

#include "client/players/items/ItemAnimationGroup.h"
#include "client/players/items/ItemSoundGroup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Definitions {
class BaseDefinition;
}

namespace Quarro::Items {

enum class ItemType { None, Weapon };
enum class WeaponUseType { Melee, InstantHit, Camera };

/// Something that a player can hold. It and all it points to live as long as `ItemsData`.
struct ItemInfo {
    virtual ~ItemInfo() = default;

    std::string ID;
    std::string Name;
    ItemType Type = ItemType::None;
    /// Searched in this order.
    std::vector<ItemAnimationGroup*> AnimationGroups;
    ItemSoundGroup* SoundGroup = nullptr;
    Definitions::BaseDefinition* Model = nullptr;

    /// Each gives null when there is no such variant. A clip that is still loading is waited for.
    ClipRef GetAnimation(std::string_view name, int index = 0) const;
    const ItemAnimation* GetAnimationInfo(std::string_view name, int index = 0) const;
    std::shared_ptr<const AudioClip> GetSound(std::string_view name, int index = 0) const;
    const ItemSound* GetSoundInfo(std::string_view name, int index = 0) const;
};

struct WeaponInfo : ItemInfo {
    std::uint8_t Slot = 0;
    /// Whether it takes over the ammunition of the weapon that it replaces.
    bool UseAmmo = false;
    WeaponUseType WeaponType = WeaponUseType::Melee;
    /// Seconds between shots.
    float ShotDelay = 0.0f;
};

} // namespace Quarro::Items
