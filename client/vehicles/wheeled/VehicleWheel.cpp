/*
 * Gives a wheel its physics and its tyre particles, and lists it in the shared VehicleWheels while
 * it is enabled.
 */
#include "client/vehicles/wheeled/VehicleWheel.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

WheelPhysics& VehicleWheel::Physics() const
{
    return *m_Physics;
}

void VehicleWheel::OnCreate()
{
    m_Physics = &Object().AddComponent<WheelPhysics>();
    // Needs the physics made above; TireParticles() throws until this has run.
    m_TireParticles.emplace(*m_Physics);
}

void VehicleWheel::OnEnable()
{
    Entities::EntitiesDatabase::VehicleWheels.push_back(this);
}

void VehicleWheel::OnDisable()
{
    std::erase(Entities::EntitiesDatabase::VehicleWheels, this);
}

} // namespace Quarro::Vehicles
