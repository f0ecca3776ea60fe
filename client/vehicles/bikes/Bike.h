#pragma once

#include "client/core/helpers/PID.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"

#include <initializer_list>

namespace Quarro::Vehicles {
class NamedParts;
}

namespace Quarro::Vehicles::Controllers {

/// The base of motorbikes and bicycles. Two wheels cannot keep a body upright, so a controller pushes it sideways,
/// above its centre of mass, towards a lean that follows the steering. Angles are degrees, positive to the right.
class Bike : public WheeledVehicle {
public:
    /// At 90 km/h and above.
    static constexpr float MaxLeanAngle = 33.0f;

    float LeanAngle() const { return m_LeanPID.ProcessVariable(); }

    /// Turns each of the parts that exists with the steering, about an axis in world space.
    static void CreateHandlebars(std::initializer_list<SceneObject*> parts, WheeledVehiclePhysics& physics, Vec3 axis);

    void OnCreate() override;

protected:
    /// Finds the model's parts and rigs them. Any of them may be missing.
    virtual void ParseComponents(NamedParts& parts);
    void OnHandlingsUpdate() override;

    /// The line of the front fork, in world space.
    Vec3 SteeringAxis() const;

    /// Null only on a model without wheels.
    WheelPhysics* m_FrontWheel = nullptr;
    WheelPhysics* m_RearWheel = nullptr;
    Subscriptions m_PhysicsHooks;

private:
    static constexpr float m_GainProportional = 150.0f;
    static constexpr float m_GainIntegral = 100.0f;
    static constexpr float m_GainDerivative = 25.0f;
    static constexpr float m_MaxLeanTorque = 20000.0f;

    void OnPhysicsCacheData();
    /// Inside the physics job.
    void UpdateLean(float deltaTime);
    void ApplyLeanForce() const;

    PID m_LeanPID{m_GainProportional, m_GainIntegral, m_GainDerivative, -m_MaxLeanTorque, m_MaxLeanTorque};
    Vec3 m_LeanForce;
};

} // namespace Quarro::Vehicles::Controllers
