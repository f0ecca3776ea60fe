/*
 * Shares a set of clips among several users by counting references. Registrations belong before
 * the first Load, since only a count going from 0 to 1 starts the loading; later users wait on the
 * same handles.
 */
#include "client/world/clips/AnimationGroup.h"

#include "client/world/clips/CommonClips.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarro {

void AnimationGroup::RegistrationAnimation(int index, std::string_view path)
{
    if (std::ranges::count(m_Animations, index, &AnimationData::Index) > 0)
        throw AssetError(fmt::format("Animation {} is given twice, the second time as \"{}\"", index, path));
    m_Animations.push_back({index, CommonClips::AddressOf(path), {}});
}

Task<void> AnimationGroup::Load()
{
    if (++m_References == 1) {
        for (AnimationData& animation : m_Animations)
            animation.Handle = Assets::Load<AnimationClip>(animation.Path);
    }

    // A copy, so that a release in the meantime does not look like a failure.
    const std::vector<AnimationData> awaited = m_Animations;
    for (const AnimationData& animation : awaited) {
        if (!co_await animation.Handle.Loaded())
            throw AssetError(animation.Handle.Error());
    }
}

void AnimationGroup::Release()
{
    // The zero test comes before the decrement, so the count never goes negative. With two users
    // the first release leaves 1 and returns, and the second reaches 0 and lets the clips go.
    if (m_References == 0 || --m_References > 0)
        return;
    for (AnimationData& animation : m_Animations)
        animation.Handle.Release();
}

ClipRef AnimationGroup::GetAnimationClip(int index) const
{
    const auto animation = std::ranges::find(m_Animations, index, &AnimationData::Index);
    return animation == m_Animations.end() ? nullptr : animation->Handle.Get();
}

} // namespace Quarro
