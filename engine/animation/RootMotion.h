#pragma once

#include "engine/base/Math.h"

namespace Quarro {

/// How far clips carried and turned a body over some time, in the axes that it started with.
struct RootMotion {
    Vec3 Translation{0.0f};
    Quat Rotation{};

    /// This motion followed by another.
    RootMotion Then(const RootMotion& next) const
    {
        return {Translation + Rotation * next.Translation, Rotation * next.Rotation};
    }

    RootMotion BlendedTowards(const RootMotion& other, float share) const
    {
        return {Math::Lerp(Translation, other.Translation, share), Math::Lerp(Rotation, other.Rotation, share)};
    }
};

} // namespace Quarro
