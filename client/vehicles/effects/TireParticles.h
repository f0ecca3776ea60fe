#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <memory>
#include <optional>

namespace Quarro {
class ParticleSystem;
namespace Configs {
struct GroundMaterial;
}
} // namespace Quarro

namespace Quarro::Vehicles {

class WheelPhysics;

/// What one wheel throws up: smoke that builds during a long skid on hard ground, or dust at speed on soft ground.
class TireParticles {
public:
    explicit TireParticles(WheelPhysics& physics);

    /// Once per frame.
    void Update();

private:
    using GroundRef = std::shared_ptr<const Configs::GroundMaterial>;

    void OnGroundMaterialChanged(const GroundRef& from, const GroundRef& to);
    float SkidIntensity(float pressure, bool countsSkids);
    void Emit(float lifetime, const Vec3& velocity);

    WheelPhysics& m_Physics;
    Handle<ParticleSystem> m_Particles;
    /// Game seconds; none while the wheel is not emitting.
    std::optional<double> m_LastParticleTime;
    /// How long it has skidded under load lately, in seconds.
    float m_SlipTime = 0.0f;
    Subscription m_GroundChange;
};

} // namespace Quarro::Vehicles
