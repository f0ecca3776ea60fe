#pragma once

#include "engine/base/Rect.h"

namespace Quarro {

class UiElement;

/// Where an element's own pixels end up once it and its ancestors have been moved, scaled and turned.
struct UiPlacement {
    /// The placement of a child, given that this is its parent's.
    UiPlacement Of(UiElement& child) const;

    Vec2 Place(const Vec2& local) const;
    Vec2 ToLocal(const Vec2& placed) const;
    /// A local box as it lies before it is turned about its centre by `Rotation`.
    Rect PlaceBox(const Rect& local) const;

    Vec2 Origin;
    float Scale = 1.0f;
    /// Degrees clockwise.
    float Rotation = 0.0f;
};

} // namespace Quarro
