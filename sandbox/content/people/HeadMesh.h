#pragma once

#include "sandbox/content/kit/MeshBuilder.h"
#include "sandbox/content/people/Appearance.h"

namespace Quarro::Sandbox::People {

/// A head with its face and hair, where it rests on the skeleton and bound to the head joint.
MeshBuilder BuildHead(const Appearance& look);

} // namespace Quarro::Sandbox::People
