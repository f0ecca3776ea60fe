#pragma once

#include "engine/base/Bounds.h"
#include "engine/scene/Layer.h"

#include <array>

namespace Quarro {

/// What a camera shows of the scene before it.
struct Lens {
    /// Vertical, in degrees.
    float FieldOfView = 45.0f;
    /// Half the height of what a parallel projection shows, in metres; 0 for perspective.
    float OrthographicSize = 0.0f;
    float NearClip = 0.1f;
    float FarClip = 1000.0f;

    LayerMask CullingMask = LayerMask::All();
    /// For each layer, the metres beyond which nothing of it is drawn; 0 for no limit.
    std::array<float, LayerCount> LayerCullDistances{};
    /// Bloom and a slight vignette.
    bool PostProcessing = false;
};

/// A lens at one place and moment.
struct View : Lens {
    Vec3 Position;
    Quat Rotation;
    /// Width over height.
    float Aspect = 1.0f;

    bool IsOrthographic() const { return OrthographicSize > 0.0f; }
    Vec3 Forward() const { return Rotation * Axis::Forward; }
    /// The tangents of half the horizontal and half the vertical field of view.
    Vec2 HalfTangents() const;

    /// Into the camera's space: x right, y up, z forward.
    Mat4 ViewFromWorld() const;
    Mat4 ClipFromView() const;
    Mat4 ClipFromWorld() const { return ClipFromView() * ViewFromWorld(); }

    /// Whether the mask and the layer's distance let something through.
    bool Reaches(Layer layer, const Bounds& box) const;
    /// The share of the picture's height that something of this size fills there.
    float ScreenHeightOf(const Vec3& center, float size) const;
};

} // namespace Quarro
