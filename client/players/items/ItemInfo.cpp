/*
 * Resolves an item's clips and sounds through the groups it points to, with null when nothing
 * fits.
 */
#include "client/players/items/ItemInfo.h"

namespace Quarro::Items {

ClipRef ItemInfo::GetAnimation(std::string_view name, int index) const
{
    for (const ItemAnimationGroup* group : AnimationGroups) {
        // A listed clip that gives null doesn't end the search; the next group is tried.
        // GetAnimationInfo stops at the first group that lists the variant, so the two can answer
        // from different groups.
        if (ClipRef clip = group->GetAnimation(name, index))
            return clip;
    }
    return nullptr;
}

const ItemAnimation* ItemInfo::GetAnimationInfo(std::string_view name, int index) const
{
    for (const ItemAnimationGroup* group : AnimationGroups) {
        if (const ItemAnimation* animation = group->GetAnimationInfo(name, index))
            return animation;
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> ItemInfo::GetSound(std::string_view name, int index) const
{
    return SoundGroup ? SoundGroup->GetSound(name, index) : nullptr;
}

const ItemSound* ItemInfo::GetSoundInfo(std::string_view name, int index) const
{
    return SoundGroup ? SoundGroup->GetSoundInfo(name, index) : nullptr;
}

} // namespace Quarro::Items
