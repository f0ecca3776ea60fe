#pragma once

#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/people/Motion.h"

#include <string>

namespace Quarro::Sandbox::People {

/// A model that is the skeleton at rest and nothing else.
Model SkeletonModel(std::string name);

/// The node of a joint in such a model.
constexpr NodeId NodeOf(Joint joint)
{
    return Model::Root + 1 + static_cast<NodeId>(joint);
}

/// Bakes each motion into the clip "Assets/Animations/Common/" + its name + ".anim".
void AddMotions(ContentSet& content, const MotionList& motions);

} // namespace Quarro::Sandbox::People
