/*
 * Reads an animation group from JSON into named lists of variants and hands out their clips.
 * Reading stores only paths and hit windows; the clips themselves load when the group gets its
 * first reference.
 */
#include "client/players/items/ItemAnimationGroup.h"

#include "engine/assets/AnimationClip.h"
#include "engine/assets/Fields.h"

namespace Quarro::Items {
namespace {

ItemAnimation ReadAnimation(const Fields& entry)
{
    // A bare path leaves the hit window at 0 to 0.
    if (entry.IsText())
        return {.AssetPath = entry.As<std::string>()};
    return {.AssetPath = entry.Get<std::string>("path"),
            .StartHitTime = entry.Get("startHitTime", 0.0f),
            .EndHitTime = entry.Get("endHitTime", 0.0f)};
}

} // namespace

void ItemAnimation::Load()
{
    AssetHandle = Assets::Load<Quarro::AnimationClip>("Assets/Animations/" + AssetPath + ".anim");
}

void ItemAnimationGroup::Load(const Fields& group)
{
    for (const auto& [name, value] : group.At("animations").Members()) {
        // A lone value is treated as a list of one, found at index 0.
        for (const Fields& entry : value.IsList() ? value.Elements() : std::vector{value})
            m_Lists[name].push_back(ReadAnimation(entry));
    }
}

ClipRef ItemAnimationGroup::GetAnimation(std::string_view name, int index) const
{
    const ItemAnimation* animation = Find(name, index);
    return animation ? animation->AnimationClip() : nullptr;
}

} // namespace Quarro::Items
