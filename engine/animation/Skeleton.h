#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// A bone's place relative to its parent.
struct BonePose {
    Vec3 Position{0.0f};
    Quat Rotation{};
    Vec3 Scale{1.0f};
};

/// The objects of a model that clips can move, parents first.
struct Skeleton {
    /// The motion of the bone of this name is taken out of every pose and reported as root motion.
    static constexpr std::string_view RootName = "Root";

    struct Node {
        std::string Name;
        /// Its place in `Bones`; none for a child of the model itself.
        std::optional<std::size_t> Parent;
        BonePose Rest;
    };

    std::vector<Node> Bones;

    /// The place of the first bone of that name.
    std::optional<std::size_t> Find(std::string_view name) const;
};

} // namespace Quarro
