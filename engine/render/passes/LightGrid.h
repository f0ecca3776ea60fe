#pragma once

#include "engine/render/gl/Calls.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/FrameUniforms.h"

#include <cstdint>
#include <vector>

namespace Quarro {

/// Lets each pixel look at only the lamps near it. The view is cut into cells, across, up and (by the square root of
/// the depth) into the picture, and each cell lists the eight nearest lamps that reach it.
class LightGrid {
public:
    LightGrid();

    /// Uploads and binds the lamps in view and describes the grid in `frame`. Returns how many there are.
    std::size_t Update(const View& view, const Vec2i& pixels, FrameUniforms& frame);

private:
    struct Lamp {
        const Light* Source = nullptr;
        float Distance = 0.0f;
        /// A ball around all that it lights.
        Vec3 Center;
        float Radius = 0.0f;
    };

    static std::vector<Lamp> FindLamps(const View& view);
    void Enter(std::uint64_t number, const Vec3& centerInView, float radius, const Vec2& halfTangents);

    /// Lamp numbers from 1, a byte each, the first in the lowest.
    std::vector<std::uint64_t> m_Cells;
    Gl::TextureObject m_CellTexture;
    Gl::Buffer m_LampBuffer;
};

} // namespace Quarro
