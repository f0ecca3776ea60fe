#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "sandbox/content/kit/FileBytes.h"
#include "sandbox/content/kit/Model.h"

#include <string>
#include <vector>

namespace Quarro::Sandbox {

/// One node's local pose at rising times in seconds. A list of values is empty or as long as `Times`.
struct ClipTrack {
    NodeId Node = Model::Root;
    std::vector<float> Times{};
    std::vector<Vec3> Positions{};
    std::vector<Quat> Rotations{};
    std::vector<Vec3> Scales{};
};

/// An animation in engine axes, interpolated linearly between its keys.
struct Clip {
    std::string Name;
    std::vector<ClipTrack> Tracks{};
    Json Extras{}; ///< Becomes the glTF animation's extras.

    /// The file holds the skeleton's nodes, without meshes or components, and this one animation.
    FileBytes ToGlb(const Model& skeleton) const;
};

} // namespace Quarro::Sandbox
