#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class RigidBody;
}

namespace Brinecraft::Common::CoM {

class IMassAffector;

/// Owns a ship's mass, centre of mass and inertia, and writes them into its object's rigid body at intervals.
/// Kilograms, metres and seconds, in the ship's space. Main thread only.
class VariableCenterOfMass final : public Quarro::Component {
public:
    float baseMass = 1000.0f;
    /// With the affectors, as of the last refresh.
    float totalMass = 1000.0f;
    /// The hull's size, for when the inertia is not the default.
    Quarro::Vec3 dimensions{1.5f, 1.5f, 4.6f};
    /// As of the last refresh, and without the offset.
    Quarro::Vec3 centerOfMass;
    Quarro::Vec3 centerOfMassOffset;
    /// Whether the inertia follows the colliders.
    bool useDefaultInertia = true;
    Quarro::Vec3 inertiaTensor{170.0f, 1640.0f, 1350.0f};
    Quarro::Vec3 inertiaScale{1.0f};
    float updateInterval = 1.0f;

    /// In the world, with the offset.
    Quarro::Vec3 CenterOfMass() const;

    /// Looks for affectors again, on the object and below it.
    void SyncAffectors();
    void UpdateCoM();
    void UpdateInertiaTensor();
    /// These two give the body its automatic value back in order to read it.
    Quarro::Vec3 CalculateCenterOfMass();
    Quarro::Vec3 CalculateInertiaTensor(const Quarro::Vec3& size);
    void UpdateBodyProperties();

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    /// Those that still exist.
    std::vector<const IMassAffector*> Affectors() const;

    std::vector<Quarro::Handle<Quarro::Component>> _affectors;
    Quarro::Handle<Quarro::RigidBody> _body;
    /// Since the last refresh. The first step refreshes at once.
    float _timer = 999.0f;
};

} // namespace Brinecraft::Common::CoM
