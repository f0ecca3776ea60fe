/*
 * Looks a bone up by a linear, case-sensitive scan; the index holds only while `Bones` keeps its
 * order.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Quarro {

std::optional<std::size_t> Skeleton::Find(std::string_view name) const
{
    const auto bone = std::ranges::find(Bones, name, &Node::Name);
    if (bone == Bones.end())
        return std::nullopt;
    return static_cast<std::size_t>(bone - Bones.begin());
}

} // namespace Quarro
