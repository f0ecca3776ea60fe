#pragma once

#include "engine/assets/Texture.h"
#include "engine/render/gl/Device.h"

namespace Quarro {

class Canvas;

/// Blends a canvas over its destination, stretched to fill it.
class CanvasPass {
public:
    explicit CanvasPass(Gl::Device& device);

    void Draw(const Canvas& canvas, const Gl::Destination& destination);

private:
    Gl::Device& m_Device;
    Gl::VertexArray m_Layout;
    Gl::Buffer m_Vertices;
    /// Stands in for the picture of a plain box.
    Texture m_White{1, 1};
};

} // namespace Quarro
