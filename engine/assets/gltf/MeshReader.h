#pragma once

#include "engine/assets/Mesh.h"

#include <memory>

namespace Quarro {

class GltfFile;

/// One mesh of the file, with a sub-mesh for each of its primitives.
std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int index);

Skin ReadSkin(const GltfFile& file, int index);

} // namespace Quarro
