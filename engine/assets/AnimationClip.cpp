/*
 * Samples keyed properties and loads clips from glTF bytes; a clip whose file gives no name takes
 * the stem of its address.
 */
#include "engine/assets/AnimationClip.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/gltf/ClipReader.h"
#include "engine/assets/gltf/GltfFile.h"

#include <algorithm>

namespace Quarro {
namespace {

Vec3 Blend(const Vec3& from, const Vec3& to, float share)
{
    return glm::mix(from, to, share);
}

Quat Blend(const Quat& from, const Quat& to, float share)
{
    return glm::normalize(glm::slerp(from, to, share));
}

} // namespace

template <typename T>
T KeyFrames<T>::Sample(float seconds) const
{
    // The first key later than the time. Among keys with equal times the last one counts, so the
    // two times in the division below always differ.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Times, seconds) - Times.begin());
    if (next == 0)
        return Values.front();
    const std::size_t previous = next - 1;
    if (next == Times.size() || Stepped)
        return Values[previous];
    // Between keys at 1 s and 3 s, a time of 1.5 s gives a share of 0.25.
    return Blend(Values[previous], Values[next], (seconds - Times[previous]) / (Times[next] - Times[previous]));
}

// `Sample` is defined in this file, so another value type needs a line here to link.
template struct KeyFrames<Vec3>;
template struct KeyFrames<Quat>;

std::shared_ptr<AnimationClip> AnimationClip::Load(AssetSource& source)
{
    auto clip = std::make_shared<AnimationClip>(ReadClip(GltfFile(source.Bytes())));
    if (clip->Name.empty())
        clip->Name = source.Stem();
    return clip;
}

} // namespace Quarro
