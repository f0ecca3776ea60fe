#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

namespace Quarro {

/// A straight ribbon that turns its face to the camera. It is drawn with the material in slot 0.
class LineRenderer : public Drawable {
public:
    LineRenderer();

    /// In the object's own space.
    Vec3 From;
    Vec3 To;
    /// Metres in the world.
    float Width = 1.0f;
    Color Tint = Colors::White;

    Bounds WorldBounds() const override;
    void PrepareFor(const View& view) override;
    Mat4 Placement() const override { return Mat4(1.0f); }
};

} // namespace Quarro
