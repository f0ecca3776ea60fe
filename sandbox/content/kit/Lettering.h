#pragma once

#include "sandbox/content/kit/MeshBuilder.h"

#include <string_view>

namespace Quarro::Sandbox {

/// Writes capital letters and digits as flat strokes centred on a point, to be read looking along +z.
void WriteLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, float height);

} // namespace Quarro::Sandbox
