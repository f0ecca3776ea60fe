/*
 * Loads a list of bone names and spreads it down a skeleton as one flag for each bone.
 */
#include "engine/animation/AvatarMask.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"

#include <algorithm>

namespace Quarro {

std::shared_ptr<AvatarMask> AvatarMask::Load(AssetSource& source)
{
    const JsonAsset file(source.Text());
    auto mask = std::make_shared<AvatarMask>();
    for (const Fields& bone : file.Root().At("bones").Elements())
        mask->Bones.push_back(bone.As<std::string>());
    return mask;
}

std::vector<bool> AvatarMask::Cover(const Skeleton& skeleton) const
{
    std::vector<bool> covered;
    // The parent's flag is read from the list being built, so parents must precede their children;
    // a grandchild of a named bone is covered through its parent.
    for (const Skeleton::Node& bone : skeleton.Bones)
        covered.push_back((bone.Parent && covered[*bone.Parent]) || std::ranges::count(Bones, bone.Name) > 0);
    return covered;
}

} // namespace Quarro
