#pragma once

#include "engine/assets/Texture.h"

namespace Quarro {

class Canvas;

/// A texture that lives on the GPU and is drawn into, by `Camera::RenderTo` or `Paint`. Materials and canvases use it
/// like any other. Without graphics, drawing does nothing and it reads as transparent black. Main thread.
class RenderTarget : public Texture {
public:
    struct Options {
        /// Six square faces.
        bool IsCube = false;
        /// Made afresh after each drawing.
        bool HasMipmaps = false;
    };

    RenderTarget(int width, int height, Options options);
    RenderTarget(int width, int height) : RenderTarget(width, height, Options()) {}

    bool IsCube() const { return m_Options.IsCube; }
    bool HasMipmaps() const { return m_Options.HasMipmaps; }

    /// Clears to transparent black and draws the canvas.
    void Paint(const Canvas& canvas);
    /// Waits for the GPU. A cube gives its first face.
    Texture ReadPixels() const;

private:
    Options m_Options;
};

} // namespace Quarro
