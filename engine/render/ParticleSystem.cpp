/*
 * Simulates particles on the CPU and rebuilds a mesh of quads from them for the view at hand.
 * OnUpdate first ages and moves the live particles and then emits those that are due, so a newborn
 * is not moved in the update that made it. Positions and velocities stay in the space that the
 * settings choose, and WorldFromSpace carries positions to the world for bounds and drawing.
 * PrepareFor reorders the particle list and refills the one mesh, which therefore fits only the
 * view prepared last.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Mesh.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/QuadMeshBuilder.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

// The settings must not be null: the generator and the owed count are both initialised from them,
// which works because m_Settings is declared first. The burst is owed from the start, so the first
// update emits it.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleSettings> settings)
    : m_Settings(std::move(settings)),
      m_Random(m_Settings->Seed.value_or(Random::Range(1, INT32_MAX))),
      m_Due(static_cast<float>(m_Settings->Burst))
{
    m_Mesh = std::make_shared<Mesh>();
    CastsShadows = false;
}

void ParticleSystem::Emit(const Particle& particle)
{
    // One sum tests both vectors, as a NaN or infinity in either leaves it non-finite. A positive
    // lifetime keeps Age / Lifetime free of a division by zero.
    const bool isSound = particle.Lifetime > 0.0f && Math::IsFinite(particle.Position + particle.Velocity);
    if (isSound && std::ssize(m_Particles) < m_Settings->MaxParticles)
        m_Particles.push_back({particle, 0.0f, static_cast<int>(m_Random() % m_Settings->Pictures)});
}

Bounds ParticleSystem::WorldBounds() const
{
    if (m_Particles.empty())
        return {Object().Position(), Object().Position()};

    // A turned particle reaches out by its diagonal.
    const float diagonal = std::hypot(1.0f, m_Settings->Aspect);
    // Starting at a particle keeps the origin out of the box.
    Bounds bounds{m_Particles.front().Position, m_Particles.front().Position};
    for (const LiveParticle& particle : m_Particles)
        bounds.Enclose(Bounds::FromCenter(particle.Position, Vec3(SizeOf(particle) * diagonal)));
    return bounds.Transformed(WorldFromSpace());
}

void ParticleSystem::PrepareFor(const View& view)
{
    const Mat4 worldFromSpace = WorldFromSpace();
    // Sizes scale by the length of the X axis alone; in world space that is 1.
    const float scale = glm::length(worldFromSpace[0]);
    const auto inWorld = [&](const LiveParticle& particle) {
        return Vec3(worldFromSpace * Vec4(particle.Position, 1));
    };
    // Farthest first, so nearer quads come later in the mesh and are drawn over them. Squared
    // distances give the same order without a root. Emit and Move keep non-finite positions out,
    // since a NaN distance would break the ordering that the sort relies on.
    std::ranges::sort(m_Particles, std::greater(), [&](const LiveParticle& particle) {
        return Math::LengthSquared(inWorld(particle) - view.Position);
    });

    // The pictures are stacked along V: of four, picture 2 covers 0.5 to 0.75.
    const float pictureHeight = 1.0f / static_cast<float>(m_Settings->Pictures);
    QuadMeshBuilder quads(*m_Mesh);
    for (const LiveParticle& particle : m_Particles) {
        // Facing the camera's place, not its plane, keeps large ones still while the view turns.
        const Vec3 center = inWorld(particle);
        const Quat facing =
            Math::LookRotation(center - view.Position) * Math::AngleAxis(particle.Rotation, Axis::Forward);
        const float half = 0.5f * scale * SizeOf(particle);
        const float alpha = particle.Tint.A * m_Settings->AlphaOverLife.Evaluate(particle.Age / particle.Lifetime);
        quads.Add(center, facing * Axis::Right * (half * m_Settings->Aspect), facing * Axis::Up * half,
                  particle.Tint.WithAlpha(alpha),
                  {0.0f, static_cast<float>(particle.Picture) * pictureHeight, 1.0f, pictureHeight});
    }
}

void ParticleSystem::OnUpdate()
{
    Move(Time::Delta());
    EmitDue(Time::Delta());
}

void ParticleSystem::Move(float deltaSeconds)
{
    const Environment* environment = Environment::Find();
    // Wind shifts positions without entering the velocity, so it neither builds up nor is slowed
    // by drag.
    const Vec3 drift = environment ? environment->Wind * m_Settings->Wind : Vec3(0.0f);
    const Vec3 fall = Axis::Down * (Math::Gravity * m_Settings->Gravity * deltaSeconds);
    // The clamp makes strong drag stop a particle instead of reversing it: a drag of 5 over 0.25
    // seconds would give -0.25, and becomes 0.
    const float kept = Math::Clamp01(1.0f - m_Settings->Drag * deltaSeconds);

    for (LiveParticle& particle : m_Particles) {
        particle.Age += deltaSeconds;
        particle.Velocity = (particle.Velocity + fall) * kept;
        particle.Position += (particle.Velocity + drift) * deltaSeconds;
        particle.Rotation += particle.Spin * deltaSeconds;
    }
    // Removal follows ageing, so the curves are read at a share of life below 1.
    std::erase_if(m_Particles, [](const LiveParticle& particle) {
        return particle.Age >= particle.Lifetime || !Math::IsFinite(particle.Position);
    });
}

void ParticleSystem::EmitDue(float deltaSeconds)
{
    // Only the part of the step that lies within the duration counts. With a duration of 1, 0.75
    // seconds gone and a step of 0.5, a rate of 20 adds 5. Past the end the clamp gives 0.
    m_Due += m_Settings->Rate * Math::Clamp(m_Settings->Duration - m_Seconds, 0.0f, deltaSeconds);
    m_Seconds += deltaSeconds;
    if (m_Settings->Looping && m_Seconds >= m_Settings->Duration) {
        m_Seconds = 0.0f;
        m_Due += static_cast<float>(m_Settings->Burst);
    }

    // The cap bounds the loop below after a long step. Each pass pays off one particle even if
    // Emit refuses it, and the fraction waits: 2.5 emits two and keeps 0.5.
    m_Due = std::min(m_Due, static_cast<float>(m_Settings->MaxParticles));
    for (; m_Due >= 1.0f; m_Due -= 1.0f)
        Emit(DrawParticle());
}

// The braces are evaluated in order, so a given seed yields the same particles. A draw added or
// moved here changes everything drawn after it.
Particle ParticleSystem::DrawParticle()
{
    const ParticleSettings& settings = *m_Settings;
    const Vec3 direction = DrawDirection();
    // The root spreads particles evenly over an area.
    const float offset = std::sqrt(DrawFrom({Math::Square(settings.InnerRadius), Math::Square(settings.Radius)}));
    const Vec3 outwards =
        settings.Shape == EmitterShape::Cone ? Math::Normalized(direction * Vec3(1, 1, 0)) : direction;

    Particle particle{
        .Position = outwards * offset,
        .Velocity = direction * DrawFrom(settings.Speed),
        .Rotation = DrawFrom(settings.Rotation),
        .Spin = DrawFrom(settings.Spin),
        .Lifetime = DrawFrom(settings.Lifetime),
        .Size = DrawFrom(settings.Size),
        .Tint = settings.Tint,
    };
    // Converted once at birth, so the particle does not follow the object afterwards.
    if (settings.WorldSpace) {
        particle.Position = Object().TransformPoint(particle.Position);
        particle.Velocity = Object().TransformDirection(particle.Velocity);
    }
    return particle;
}

Vec3 ParticleSystem::DrawDirection()
{
    const float turn = DrawFrom({0.0f, 2.0f * Math::Pi});
    // A disc spreads around the Y axis, whereas the cone and the sphere are built around Z.
    if (m_Settings->Shape == EmitterShape::Disc)
        return {std::cos(turn), 0.0f, std::sin(turn)};

    // An even spread of heights is an even spread over a sphere, or over a cap of it.
    const bool isCone = m_Settings->Shape == EmitterShape::Cone;
    // The angle is measured from the axis to the cone's side: 60 degrees gives heights from 0.5 to
    // 1.
    const float ahead = DrawFrom({isCone ? std::cos(m_Settings->Angle * Math::DegreesToRadians) : -1.0f, 1.0f});
    // The root makes the length 1: a height of 0.6 leaves 0.8 for the sideways part.
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1.0f - ahead * ahead), ahead};
}

float ParticleSystem::DrawFrom(const Vec2& range)
{
    return Math::Lerp(range.x, range.y, std::uniform_real_distribution<float>()(m_Random));
}

Mat4 ParticleSystem::WorldFromSpace() const
{
    return m_Settings->WorldSpace ? Mat4(1.0f) : Object().LocalToWorld();
}

float ParticleSystem::SizeOf(const LiveParticle& particle) const
{
    return particle.Size * m_Settings->SizeOverLife.Evaluate(particle.Age / particle.Lifetime);
}

} // namespace Quarro
