#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Quarro {

/// The bones that the game may ask a ped's skeleton for. Only `Head` is required.
enum class Bone {
    Root,
    Pelvis,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg,
    LeftToe,
    RightToe,
    UpperSpine,
    LowerSpine,
    Neck,
    Head,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot,
    LeftClavicle,
    RightClavicle,
    RightFinger,
    LeftFinger,
    RightFinger01,
    LeftFinger01,
    Jaw,
    Belly,
    LeftBreast,
    RightBreast,
    LeftBrow,
    RightBrow,
    /// Closes the list, and stands for no bone in particular.
    LastBone,
};

inline constexpr auto BoneCount = static_cast<std::size_t>(Bone::LastBone);

/// By value.
inline constexpr std::array<std::string_view, BoneCount> BoneNames = {
    "Root",          "Pelvis",        "LeftUpperLeg", "LeftLowerLeg",  "RightUpperLeg", "RightLowerLeg",
    "LeftToe",       "RightToe",      "UpperSpine",   "LowerSpine",    "Neck",          "Head",
    "LeftUpperArm",  "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",
    "LeftFoot",      "RightFoot",     "LeftClavicle", "RightClavicle", "RightFinger",   "LeftFinger",
    "RightFinger01", "LeftFinger01",  "Jaw",          "Belly",         "LeftBreast",    "RightBreast",
    "LeftBrow",      "RightBrow",
};

} // namespace Quarro
