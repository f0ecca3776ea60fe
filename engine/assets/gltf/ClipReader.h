#pragma once

#include "engine/assets/AnimationClip.h"

namespace Quarro {

class GltfFile;

/// The file's first animation.
AnimationClip ReadClip(const GltfFile& file);

} // namespace Quarro
