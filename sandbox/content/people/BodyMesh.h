#pragma once

#include "sandbox/content/kit/MeshBuilder.h"
#include "sandbox/content/people/Appearance.h"

namespace Quarro::Sandbox::People {

/// A clothed person in the skeleton's rest pose, bound to its joints by their numbers.
MeshBuilder BuildBody(const Appearance& look);

} // namespace Quarro::Sandbox::People
