#pragma once

#include "client/players/rig/Bone.h"

#include <optional>

namespace Quarro::BoneConvertTable {

/// The bone that the server means when it attaches an object, if the index names one.
constexpr std::optional<Bone> BoneFromIndex(int index)
{
    using enum Bone;
    constexpr std::array FromOne = {
        UpperSpine,   Head,          LeftUpperArm, RightUpperArm, LeftHand,      RightHand,
        LeftUpperLeg, RightUpperLeg, LeftFoot,     RightFoot,     RightLowerLeg, LeftLowerLeg,
        LeftLowerArm, RightLowerArm, LeftClavicle, RightClavicle, Neck,          Jaw};
    if (index < 1 || index > static_cast<int>(FromOne.size()))
        return std::nullopt;
    return FromOne[static_cast<std::size_t>(index - 1)];
}

} // namespace Quarro::BoneConvertTable
