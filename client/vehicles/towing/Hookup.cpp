/*
 * Gives the coupling point a trigger sphere, by which a TruckSaddle's own trigger detects the
 * Hookup component on the same object.
 */
#include "client/vehicles/towing/Hookup.h"

#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

void Hookup::OnCreate()
{
    Setup(VehiclePartType::Hookup, VehiclePartSide::None);
    auto& trigger = Object().AddComponent<SphereCollider>();
    trigger.SetRadius(Reach);
    trigger.SetTrigger(true);
}

} // namespace Quarro::Vehicles
