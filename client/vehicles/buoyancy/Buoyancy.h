#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class RigidBody;
class WaterArea;
namespace Vehicles::Controllers {
class BaseVehicle;
class Boat;
class WheeledVehicle;
} // namespace Vehicles::Controllers
} // namespace Quarro

namespace Quarro::Physics::Buoyancy {

enum class BuoyancyMode { Prop, Boat, Other };

/// Floats a vehicle: in each physics step, every sample point that lies under the waves is pushed up and against its
/// motion. A boat's is always enabled. Any other vehicle's is enabled only while it touches water, where it bobs for a
/// few seconds, loses its engine and sinks. Main thread only.
class Buoyancy final : public Component {
public:
    BuoyancyMode Mode = BuoyancyMode::Prop;
    /// Radians per second; the cap on the spin of a vehicle that has fallen in.
    float MaxAngularVelocity = 0.0f;
    /// The upward acceleration with every point a metre under, in m/s².
    float Displacement = 25.0f;
    /// What each m/s of sinking adds to that, from `ImpactThreshold` m/s on.
    float ImpactDisplacement = 5.0f;
    float ImpactThreshold = 0.1f;
    /// Metres by which a point counts as deeper than it is.
    float DepthOffset = 0.0f;
    /// For a boat that has no `VariableCenterOfMass`.
    Vec3 CenterOfMass;
    float NormalizedEngineDepth = 0.5f;
    bool IsSinking = false;
    /// Displacement lost per second while sinking.
    float SinkSpeed = 1.0f;
    /// A point's force is spread over this many places along the keel; an even number loses one of them.
    int Divisions = 1;
    /// A figure of each boat model that nothing acts on.
    float DisplacementIncline = 0.0f;
    /// In the vehicle's space.
    std::vector<Vec3> SamplePoints;

    void OnWaterEnter(WaterArea& area);
    void OnWaterExit(WaterArea& area);

    /// Puts a sample point under each quarter of the vehicle's colliders.
    void GeneratePoints();
    /// One step of floating.
    void BuoyancyCheck();
    float CalculateDisplacement(const Vec3& worldPoint, float waterHeight) const;
    void ApplyBuoyancyForce(Vec3 worldPoint, float amount);
    void ApplyViscosityForce(const Vec3& worldPoint, float mod) const;
    /// Once a vehicle has fallen in, any water floods it.
    bool EngineIsSubmerged(float depth) const;

    /// Caps the spin as soon as the vehicle displaces water.
    Routine AdjustAngularVelocity();
    /// Lifts the vehicle for a while, then lets it sink.
    Routine AdjustDisplacement();
    /// Ends both adjustments and lets them start again.
    void ResetAsync();

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    struct Contact {
        WaterArea* Area = nullptr;
        /// Ends the contact before the area goes.
        Subscription AreaDestroyed;
    };

    WaterArea* AreaAround(const Vec3& point) const;
    /// The depth is taken at `probe`, and the forces act around `center`.
    void FloatPoint(const Vec3& probe, const Vec3& center, float waterHeight);
    void Flood(float meanWaterHeight) const;
    /// A wheeled vehicle that rests takes no forces.
    bool TakesForces() const;
    float ShareOfOnePlace() const;

    Handle<RigidBody> m_Body;
    Handle<Vehicles::Controllers::Boat> m_Boat;
    Handle<Vehicles::Controllers::BaseVehicle> m_Vehicle;
    Handle<Vehicles::Controllers::WheeledVehicle> m_WheeledVehicle;
    /// In the order of entering.
    std::vector<Contact> m_WaterContacts;
    /// Whether each adjustment has been started.
    bool m_AngularVelocityAsync = false;
    bool m_DisplacementAsync = false;
    /// Whether the last point that was over water displaced any.
    bool m_HasBreachedSurface = false;
};

} // namespace Quarro::Physics::Buoyancy
