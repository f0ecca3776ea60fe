#pragma once

#include "client/vehicles/effects/TireMarksMesh.h"
#include "client/vehicles/effects/TireParticles.h"
#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

class WheelPhysics;

/// A wheel of a vehicle as its effects see it. It brings its own `WheelPhysics`.
class VehicleWheel final : public Component {
public:
    /// The strip of marks that it is leaving.
    TireMarksMesh::MarkIndex LastTireMarksIndex = TireMarksMesh::NoMark;
    std::shared_ptr<Material> LastTireMarksMaterial;

    WheelPhysics& Physics() const;
    Vehicles::TireParticles& TireParticles() { return m_TireParticles.value(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<WheelPhysics> m_Physics;
    std::optional<Vehicles::TireParticles> m_TireParticles;
};

} // namespace Quarro::Vehicles
