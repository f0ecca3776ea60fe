#pragma once

#include <cstddef>

namespace Quarro {

/// What the last drawn frame took, shadows included, and what the GPU holds since.
struct RenderStatistics {
    /// Changes of shader.
    std::size_t SetPassCalls = 0;
    std::size_t Batches = 0;
    std::size_t Triangles = 0;
    std::size_t Vertices = 0;
    std::size_t Lamps = 0;
    /// Draws left out because the frame's upload budget was spent.
    std::size_t Postponed = 0;

    std::size_t Meshes = 0;
    std::size_t Textures = 0;
    std::size_t Materials = 0;
};

} // namespace Quarro
