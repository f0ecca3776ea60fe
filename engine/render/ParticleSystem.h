#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSettings.h"

#include <random>

namespace Quarro {

/// One particle at its birth, in the world or in the system's own space as its settings say.
struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    /// Degrees, and degrees a second.
    float Rotation = 0.0f;
    float Spin = 0.0f;
    /// Seconds.
    float Lifetime = 1.0f;
    /// Metres from bottom to top.
    float Size = 1.0f;
    Color Tint = Colors::White;
};

/// Pictures that face the camera, drawn with the material in slot 0. It emits by its settings from its first update on,
/// and takes single particles at any time.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(std::shared_ptr<const ParticleSettings> settings);

    /// Ignored while the system is full.
    void Emit(const Particle& particle);
    std::size_t ParticleCount() const { return m_Particles.size(); }

    Bounds WorldBounds() const override;
    void PrepareFor(const View& view) override;
    Mat4 Placement() const override { return Mat4(1.0f); }
    bool IsMadeOfDiscs() const override { return true; }

    void OnUpdate() override;

private:
    struct LiveParticle : Particle {
        float Age = 0.0f;
        int Picture = 0;
    };

    void Move(float deltaSeconds);
    void EmitDue(float deltaSeconds);
    Particle DrawParticle();
    Vec3 DrawDirection();
    float DrawFrom(const Vec2& range);

    Mat4 WorldFromSpace() const;
    float SizeOf(const LiveParticle& particle) const;

    std::shared_ptr<const ParticleSettings> m_Settings;
    std::vector<LiveParticle> m_Particles;
    std::minstd_rand m_Random;
    float m_Seconds = 0.0f;
    /// Particles that are owed, the fraction of the next included.
    float m_Due;
};

} // namespace Quarro
