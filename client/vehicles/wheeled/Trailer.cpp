/*
 * Turns a wheeled vehicle into something that a saddle can pull, and ties its body's sleep to the
 * tractor's.
 */
#include "client/vehicles/wheeled/Trailer.h"

#include "client/vehicles/towing/Hookup.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {

void Trailer::OnCreate()
{
    WheeledVehicle::OnCreate();
    m_PhysicsJob = Physics().OnUpdateJob.Subscribe([this](float /*deltaTime*/) { OnPhysicsUpdateJob(); });
}

void Trailer::InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component)
{
    // A saddle couples only to this component, so attaching a trailer without one does nothing.
    if (component.Type == Data::TransformComponentType::Hookup)
        component.Transform->AddComponent<Hookup>();
    else
        WheeledVehicle::InstallComponent(modelData, component);
}

void Trailer::OnPhysicsUpdateJob() const
{
    const Automobile* tractor = AttachedTo();
    // An awake tractor forbids sleep; with no tractor the body may sleep freely.
    Physics().AllowedSleep = !tractor || tractor->Physics().IsSleeping();
}

} // namespace Quarro::Vehicles::Controllers
