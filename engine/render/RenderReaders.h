#pragma once

namespace Quarro {

/// Teaches templates their meshes and the components of docs/drawing.md.
void AddRenderReaders();

} // namespace Quarro
