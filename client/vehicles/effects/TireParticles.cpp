/*
 * A wheel's load, slip and speed are turned each frame into a particle lifetime and velocity, and
 * Emit spends them at a steady average rate. The ground's mode chooses the strength: accumulated
 * skidding for smoke, speed for the rest. The shared particle system is taken from TireEffects and
 * exchanged when the ground changes. Without that service or a system for the ground, nothing is
 * emitted, but the skid clock keeps running.
 */
#include "client/vehicles/effects/TireParticles.h"

#include "client/vehicles/effects/TireEffects.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/world/configs/GroundMaterial.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

/// Metres a second.
constexpr float MinSlip = 2.0f;
constexpr float MaxSlip = 10.0f;
constexpr float MinVelocity = 1.0f;
constexpr float MaxVelocity = 15.0f;

/// Seconds of skidding at which smoke begins, at which it is thickest, and that are remembered at most.
constexpr float MinIntensityTime = 2.0f;
constexpr float MaxIntensityTime = 8.0f;
constexpr float LimitIntensityTime = 10.0f;

/// Particles a second, and the share of their interval by which each comes early or late.
constexpr double EmissionRate = 10.0;
constexpr float EmissionShuffle = 0.5f;
constexpr float MinLifeTime = 1.0f;
constexpr float MaxLifeTime = 5.0f;
constexpr float LifeTimeSpread = 0.4f;
constexpr float SizeSpread = 0.2f;

/// How much of the wheel's travel, and of the tread's slip, a particle takes along.
constexpr float WheelVelocityRatio = 0.9f;
constexpr float TireVelocityRatio = 0.4f;

float Around(float value, float spread)
{
    return value * Random::Range(1.0f - spread, 1.0f + spread);
}

} // namespace

// The handler captures `this`, so the object must stay at its address while subscribed. The
// subscription reports only changes, so the ground the wheel already stands on is passed in by
// hand.
TireParticles::TireParticles(WheelPhysics& physics)
    : m_Physics(physics),
      m_GroundChange(physics.OnGroundMaterialChanged.Subscribe(
          [this](const GroundRef& from, const GroundRef& to) { OnGroundMaterialChanged(from, to); }))
{
    OnGroundMaterialChanged(nullptr, physics.GroundMaterial);
}

void TireParticles::Update()
{
    // In the air the skid clock runs down by one second a second, and the next contact starts a
    // new emission without counting the time aloft.
    if (!m_Physics.IsGrounded() || !m_Physics.GroundMaterial || !m_Physics.VisualTransform) {
        m_LastParticleTime.reset();
        m_SlipTime = std::max(m_SlipTime - Time::Delta(), 0.0f);
        return;
    }

    const bool smokes = m_Physics.GroundMaterial->ParticlesMode == Configs::ParticlesMode::PressureAndSkid;
    const float pressure = Math::Clamp01(m_Physics.DownforceRatio);
    // This is called in both modes because it also moves the skid clock, which has to run down on
    // ground that does not smoke.
    const float skid = SkidIntensity(pressure, smokes);
    const Vec3 tireVelocity = m_Physics.VisualTransform->Forward() * m_Physics.TireSlip().y;
    // The lengths are added rather than the vectors, so a wheel spinning on the spot raises dust
    // too: standing still with 8 m/s of slip gives a strength of 0.5.
    const float speed = glm::length(m_Physics.Velocity()) + glm::length(tireVelocity);
    const float strength = smokes ? skid : Math::InverseLerp(MinVelocity, MaxVelocity, speed);
    Emit(MaxLifeTime * pressure * strength,
         m_Physics.Velocity() * WheelVelocityRatio + tireVelocity * TireVelocityRatio);
}

// The old ground is released with the same key it was taken with, which keeps the count in
// TireEffects right.
void TireParticles::OnGroundMaterialChanged(const GroundRef& from, const GroundRef& to)
{
    TireEffects* effects = TireEffects::Find();
    if (effects && from)
        effects->RemoveParticleSystem(from);
    m_Particles = effects && to ? effects->CreateParticleSystem(to) : nullptr;
}

// The clock grows with load and slip: a pressure of 0.5 at 6 m/s of slip adds 0.25 seconds a
// second, so smoke needs 8 seconds to begin. At 5 seconds on the clock the skid counts for half.
// The cap lets a long skid be forgotten within 10 seconds.
float TireParticles::SkidIntensity(float pressure, bool countsSkids)
{
    const float skid = Math::InverseLerp(MinSlip, MaxSlip, m_Physics.CombinedTireSlip);
    const float growth = skid > 0.0f && countsSkids ? pressure * skid : -1.0f;
    m_SlipTime = Math::Clamp(m_SlipTime + growth * Time::Delta(), 0.0f, LimitIntensityTime);
    return skid * Math::InverseLerp(MinIntensityTime, MaxIntensityTime, m_SlipTime);
}

void TireParticles::Emit(float lifetime, const Vec3& velocity)
{
    // The first call emits one particle at once. Later the elapsed time is cut to whole intervals,
    // so 0.25 seconds gives 2 particles and 0.05 gives none, and the stored time then stays so
    // that the wait adds up.
    const int count = m_LastParticleTime ? static_cast<int>((Time::Now() - *m_LastParticleTime) * EmissionRate) : 1;
    if (m_Particles && count < 1)
        return;
    // Time on ground that throws up nothing is not made up for on the next.
    if (!m_Particles || !(lifetime > 0.0f)) {
        m_LastParticleTime.reset();
        return;
    }

    const Vec3 offset = m_Physics.VisualTransform->Up() * 0.5f + Random::InsideUnitSphere();
    const Vec3 position = m_Physics.Hit().GroundPoint + offset * m_Physics.Width;
    for (int particle = 0; particle < count; ++particle) {
        lifetime = Around(lifetime, LifeTimeSpread);
        // However weak the emission, a particle lives at least a second. Its size follows its
        // life: 2.5 seconds gives 0.5, spread to between 0.4 and 0.6.
        const float seconds = Math::Clamp(lifetime, MinLifeTime, MaxLifeTime);
        m_Particles->Emit({.Position = position,
                           .Velocity = velocity,
                           .Rotation = Random::Range(0.0f, 360.0f),
                           .Lifetime = seconds,
                           .Size = Around(seconds / MaxLifeTime, SizeSpread)});
    }
    // The shift is at most 0.05 seconds either way. A stored time slightly in the future is fine,
    // since the negative fraction is cut to a count of zero.
    m_LastParticleTime = Time::Now() + Random::Range(-EmissionShuffle, EmissionShuffle) / EmissionRate;
}

} // namespace Quarro::Vehicles
