#pragma once

#include "client/players/items/ResourceGroup.h"
#include "engine/animation/BoundClip.h"

namespace Quarro {
class Fields;
}

namespace Quarro::Items {

struct ItemAnimation {
    std::string AssetPath;
    Quarro::AssetHandle<Quarro::AnimationClip> AssetHandle;
    /// While a blow can land, as shares of the clip's length.
    float StartHitTime = 0.0f;
    float EndHitTime = 0.0f;

    bool IsInHitWindow(float time) const { return time >= StartHitTime && time <= EndHitTime; }

    void Load();
    /// Blocks for the rest of the load. Null when it failed, or nobody holds the item.
    ClipRef AnimationClip() const { return AssetHandle.GetBlocking(); }
};

class ItemAnimationGroup : public ResourceGroup<ItemAnimation> {
public:
    std::string Name;

    /// Throws on a malformed group.
    void Load(const Fields& group);

    /// Null for a name or an index that the group lacks.
    const ItemAnimation* GetAnimationInfo(std::string_view name, int index) const { return Find(name, index); }
    ClipRef GetAnimation(std::string_view name, int index) const;
};

} // namespace Quarro::Items
