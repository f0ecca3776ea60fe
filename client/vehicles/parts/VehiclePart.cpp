/*
 * Ties a part to its vehicle and to the colliders in its tree, and switches collisions between two
 * sets of colliders.
 */
#include "client/vehicles/parts/VehiclePart.h"

#include "client/vehicles/BaseVehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

void VehiclePart::Setup(VehiclePartType type, VehiclePartSide side)
{
    m_Type = type;
    Side = side;
    // The part must already hang below its vehicle when this runs, as Vehicle() relies on finding
    // one.
    m_Vehicle = Object().GetComponentInParents<Controllers::BaseVehicle>();
    const std::vector<Collider*> colliders = Object().GetComponentsInTree<Collider>();
    m_Colliders.assign(colliders.begin(), colliders.end());
}

Controllers::BaseVehicle& VehiclePart::Vehicle() const
{
    return *m_Vehicle;
}

std::vector<Collider*> VehiclePart::Colliders() const
{
    std::vector<Collider*> colliders;
    for (const Handle<Collider>& collider : m_Colliders) {
        // The handle is empty once its collider has been destroyed.
        if (collider)
            colliders.push_back(collider.Get());
    }
    return colliders;
}

void IgnoreCollisions(std::span<Collider* const> first, std::span<Collider* const> second, bool ignore)
{
    for (Collider* one : first) {
        for (Collider* other : second) {
            // Set pair by pair, so 3 solid colliders against 4 make 12 calls. Pairs with a trigger
            // keep their setting.
            if (!one->IsTrigger() && !other->IsTrigger())
                Physics::IgnoreCollision(*one, *other, ignore);
        }
    }
}

} // namespace Quarro::Vehicles
