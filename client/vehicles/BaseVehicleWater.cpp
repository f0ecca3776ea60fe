// How a `BaseVehicle` meets water.
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/buoyancy/Buoyancy.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {

using Physics::Buoyancy::Buoyancy;
using Physics::Buoyancy::BuoyancyMode;

// Boats leave without the component, so m_Buoyancy stays null for them and the water handlers have
// to check it.
void BaseVehicle::SetupVehicleBuoyancy()
{
    if (Type() == Definitions::VehicleType::Boat)
        return;

    m_Buoyancy = &Object().AddComponent<Buoyancy>();
    m_Buoyancy->Mode = BuoyancyMode::Other;
    m_Buoyancy->Divisions = 2;
    m_Buoyancy->Displacement = 12.0f;
    m_Buoyancy->GeneratePoints();
    // Both starting values must be recorded before ResetBuoyancy runs, because it writes them back
    // to the component and the body.
    m_StartDisplacement = m_Buoyancy->Displacement;
    m_StartMaxAngularVelocity = Body().MaxAngularVelocity();

    m_Buoyancy->ResetAsync();
    ResetBuoyancy();
    m_Buoyancy->SetEnabled(false);
}

// Returns the settings to those of a vehicle fresh from setup. It uses m_Buoyancy unchecked, so it
// may only be called once SetupVehicleBuoyancy has added the component.
void BaseVehicle::ResetBuoyancy()
{
    m_Buoyancy->DepthOffset = 0.2f;
    m_Buoyancy->IsSinking = true;
    m_Buoyancy->ImpactDisplacement = 25.0f;
    m_Buoyancy->ImpactThreshold = 0.0f;
    m_Buoyancy->MaxAngularVelocity = 0.5f;
    m_Buoyancy->Displacement = m_StartDisplacement;
    m_Buoyancy->SinkSpeed = 5.0f;
    Body().SetMaxAngularVelocity(m_StartMaxAngularVelocity);
}

void BaseVehicle::OnWaterEnter(WaterArea& area)
{
    if (m_Buoyancy)
        m_Buoyancy->OnWaterEnter(area);
}

void BaseVehicle::OnWaterExit(WaterArea& area)
{
    if (m_Buoyancy)
        m_Buoyancy->OnWaterExit(area);
}

} // namespace Quarro::Vehicles::Controllers
