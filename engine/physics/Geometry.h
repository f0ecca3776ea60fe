#pragma once

#include "engine/base/Math.h"

#include <memory>

namespace Quarro {

class CollisionMesh;

namespace Physics {

/// A collider's shape in metres, with its object's scale already applied.
struct Geometry {
    enum class Form { Nothing, Box, Sphere, Capsule, Hull, Triangles };

    /// No half extent, radius or scale is less, so that every shape has an inside.
    static constexpr float SmallestSize = 1e-3f;

    Form Kind = Form::Nothing;
    /// The shape's pose relative to its object. A capsule lies along its own y axis.
    Vec3 Center;
    Quat Rotation;
    /// A box's half extents, or the scale of a mesh.
    Vec3 Size;
    float Radius = 0.0f;
    /// From a capsule's centre to the centre of an end sphere.
    float HalfLength = 0.0f;
    std::shared_ptr<const CollisionMesh> Source;
};

} // namespace Physics
} // namespace Quarro
