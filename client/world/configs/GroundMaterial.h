#pragma once

#include <memory>

namespace Quarro {
class AssetSource;
class Material;
class Template;
struct AudioClip;
struct PhysicsMaterial;
} // namespace Quarro

namespace Quarro::Configs {

enum class SurfaceType { Hard, Soft };
enum class ParticlesMode { PressureAndSkid, PressureAndVelocity };

/// A surface as a wheel finds it. Any of its assets may be null.
struct GroundMaterial {
    static std::shared_ptr<GroundMaterial> Load(AssetSource& source);

    std::shared_ptr<const PhysicsMaterial> PhysicMaterial;
    std::shared_ptr<Material> TireMarksMaterial;
    std::shared_ptr<AudioClip> Sound;
    Configs::SurfaceType SurfaceType = Configs::SurfaceType::Hard;
    float Grip = 1.0f;
    float Drag = 0.1f;
    Configs::ParticlesMode ParticlesMode = Configs::ParticlesMode::PressureAndSkid;
    /// A template whose root is a particle system.
    std::shared_ptr<Template> ParticleSystem;
};

} // namespace Quarro::Configs
