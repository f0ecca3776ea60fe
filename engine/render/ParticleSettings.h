#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

#include <optional>

namespace Quarro {

enum class EmitterShape { Cone, Sphere, Disc };

/// How a particle system emits and how its particles live; docs/drawing.md has the units. A pair is a range, from
/// which each particle draws its own value.
struct ParticleSettings {
    float Duration = 1.0f;
    bool Looping = false;
    float Rate = 0.0f;
    int Burst = 0;
    int MaxParticles = 256;
    /// Otherwise the particles move and scale with the object.
    bool WorldSpace = true;

    EmitterShape Shape = EmitterShape::Cone;
    float Radius = 0.0f;
    float InnerRadius = 0.0f;
    float Angle = 25.0f;

    Vec2 Lifetime{1.0f};
    Vec2 Speed;
    Vec2 Size{1.0f};
    Vec2 Rotation{0.0f, 360.0f};
    Vec2 Spin;
    float Aspect = 1.0f;
    int Pictures = 1;
    Color Tint = Colors::White;

    float Gravity = 0.0f;
    float Drag = 0.0f;
    float Wind = 0.0f;
    Curve SizeOverLife{{0.0f, 1.0f}};
    Curve AlphaOverLife{{0.0f, 1.0f}};

    std::optional<unsigned> Seed;
};

} // namespace Quarro
