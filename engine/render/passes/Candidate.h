#pragma once

#include "engine/base/Bounds.h"

namespace Quarro {

class Drawable;

/// A drawable that a view's layers, distances and levels of detail let through. It may still be out of sight.
struct Candidate {
    Drawable* Source = nullptr;
    Bounds Box;
    /// From the camera to the box's centre.
    float Distance = 0.0f;
};

} // namespace Quarro
