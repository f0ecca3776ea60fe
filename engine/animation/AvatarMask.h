#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quarro {

class AssetSource;
struct Skeleton;

/// The part of a body that a layer may move: the named bones and everything below them.
struct AvatarMask {
    static std::shared_ptr<AvatarMask> Load(AssetSource& source);

    std::vector<std::string> Bones;

    /// For each bone of the skeleton, whether the mask covers it.
    std::vector<bool> Cover(const Skeleton& skeleton) const;
};

} // namespace Quarro
