#pragma once

#include "tests/engine/assets/GlbFile.h"

#include <string>

namespace Quarro::Testing {

/// A PNG of 2 by 1 pixels: red, then blue.
std::string SamplePng();

/// A file that uses everything the loaders read. The root "Lamp" has the children "Shade" (a skinned square with two
/// materials and a "Probe" component that names node 2) and "Bone" (inactive, its one joint); a clip moves the bone.
GlbFile SampleGlb();

} // namespace Quarro::Testing
