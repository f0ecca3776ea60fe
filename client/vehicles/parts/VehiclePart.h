#pragma once

#include "client/vehicles/parts/VehiclePartKinds.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Quarro {
class Collider;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// An object of a vehicle's model that plays a role. Main thread only.
class VehiclePart : public Component {
public:
    VehiclePartSide Side = VehiclePartSide::None;

    /// Finds the vehicle above the part and the colliders on and below it.
    virtual void Setup(VehiclePartType type, VehiclePartSide side);

    VehiclePartType Type() const { return m_Type; }
    Controllers::BaseVehicle& Vehicle() const;
    /// Those found at set-up that are still there.
    std::vector<Collider*> Colliders() const;

private:
    VehiclePartType m_Type = VehiclePartType::Misc;
    Handle<Controllers::BaseVehicle> m_Vehicle;
    std::vector<Handle<Collider>> m_Colliders;
};

/// Lets every solid collider of one list pass through every solid one of the other, or undoes that.
void IgnoreCollisions(std::span<Collider* const> first, std::span<Collider* const> second, bool ignore);

} // namespace Quarro::Vehicles
