/*
 * Builds the tow bar's joint settings from the sizes of both cars and holds the resulting
 * Coupling, keeping both cars awake while it lasts.
 */
#include "client/vehicles/towing/VehicleTowing.h"

#include "client/vehicles/wheeled/Automobile.h"
#include "client/world/definitions/VehicleDefinition.h"

namespace Quarro::Vehicles {
namespace {

/// From each bumper to the middle of the bar, in metres.
constexpr float HalfBar = 0.25f;
/// The tow truck lifts what it tows by so many metres.
constexpr int TowTruckModel = 525;
constexpr float TowTruckLift = 0.35f;
constexpr float MassScale = 0.5f;

// Each anchor lies 0.25 m beyond its bumper: a rear at z = -2.2 gives -2.45. Where the anchors
// meet, the bumpers are 0.5 m apart. The lift raises only the towing side's anchor, so the joint
// pulls the towed front up by 0.35 m.
ConfigurableJointSettings TowBar(const Controllers::Automobile& vehicle, const Controllers::Automobile& trailer)
{
    const float lift = vehicle.ModelInfo->ID == TowTruckModel ? TowTruckLift : 0.0f;
    return {
        .Anchor = {0.0f, vehicle.Physics().VehicleFrame().BaseHeight + lift, vehicle.CollidersBounds.Min.z - HalfBar},
        .ConnectedAnchor = {0.0f, trailer.Physics().VehicleFrame().BaseHeight, trailer.CollidersBounds.Max.z + HalfBar},
        .MassScale = MassScale,
        .BodiesCollide = true};
}

} // namespace

VehicleTowing::VehicleTowing(Controllers::Automobile& vehicle, Controllers::Automobile& trailer)
    : m_Automobile(&vehicle), m_Coupling(vehicle, trailer, TowBar(vehicle, trailer))
{
    // Runs after m_Coupling is built, so Trailer() already gives the towed car.
    AllowSleep(false);
}

VehicleTowing::~VehicleTowing()
{
    // The coupling still exists here, as members are destroyed after the destructor's body, so the
    // towed car is reached too.
    AllowSleep(true);
}

void VehicleTowing::AllowSleep(bool isAllowed) const
{
    for (Controllers::WheeledVehicle* car :
         {static_cast<Controllers::WheeledVehicle*>(m_Automobile.Get()), Trailer()}) {
        // Either car may have been removed while the bar was in place; the other still gets its
        // setting.
        if (car && !car->IsDestroyed())
            car->Physics().AllowedSleep = isAllowed;
    }
}

} // namespace Quarro::Vehicles
