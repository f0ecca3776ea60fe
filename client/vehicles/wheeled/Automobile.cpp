/*
 * Builds on the wheeled vehicle with a licence plate, a bonnet and boot driven by springs, and the
 * towing of another vehicle. Towing takes one of two forms: a model with a saddle couples to the
 * trailer's hookup, and a model without one owns a VehicleTowing that joins it to another
 * Automobile. Trailer() hides which form is in use, and the length and the network sync rely on
 * it.
 */
#include "client/vehicles/wheeled/Automobile.h"

#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/vehicles/parts/VehicleBonnet.h"
#include "client/vehicles/parts/VehicleBoot.h"
#include "client/vehicles/towing/Hookup.h"
#include "client/vehicles/towing/TruckSaddle.h"
#include "client/vehicles/towing/VehicleTowing.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

/// Of its top speed.
constexpr float ReverseShare = 1.0f / 3.0f;

void SetOpened(VehicleHingePart* lid, bool opened, float speed)
{
    if (lid && opened)
        lid->Open(speed);
    else if (lid)
        lid->Close(speed);
}

} // namespace

// Both are defined here because the header only declares VehicleTowing, and unique_ptr needs the
// whole type to delete it.
Automobile::Automobile() = default;

Automobile::~Automobile() = default;

void Automobile::OnCreate()
{
    WheeledVehicle::OnCreate();
    // LicensePlate() dereferences this handle unchecked, so it may be called only after this has
    // run.
    m_LicensePlate = &Object().AddComponent<Vehicles::LicensePlate>();
    m_LicensePlate->Setup(*this);
    GiveRearWheelsHandBrake();
}

void Automobile::OnDestroy()
{
    WheeledVehicle::OnDestroy();
    DetachTrailer();
}

void Automobile::InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component)
{
    // The first Misc part of a model with a saddle becomes the saddle; later ones go to the base
    // class.
    if (component.Type != Data::TransformComponentType::Misc || !HasTruckSaddle() || m_TruckSaddle) {
        WheeledVehicle::InstallComponent(modelData, component);
        return;
    }
    m_TruckSaddle = &component.Transform->AddComponent<Vehicles::TruckSaddle>();
    m_TruckSaddle->SetVehicle(*this);
}

void Automobile::OnHandlingsUpdate()
{
    WheeledVehicle::OnHandlingsUpdate();
    TameForFourWheels(ReverseShare);
}

void Automobile::SetBonnetOpened(bool opened, float speed) const
{
    SetOpened(Bonnet.Get(), opened, speed);
}

void Automobile::SetBootOpened(bool opened, float speed) const
{
    SetOpened(Boot.Get(), opened, speed);
}

TruckSaddle* Automobile::TruckSaddle() const
{
    return m_TruckSaddle.Get();
}

WheeledVehicle* Automobile::Trailer() const
{
    if (m_TruckSaddle)
        return m_TruckSaddle->Trailer();
    return m_VehicleTowing ? m_VehicleTowing->Trailer() : nullptr;
}

float Automobile::Length() const
{
    const WheeledVehicle* trailer = Trailer();
    // The call is virtual, so a chain adds up: with three cars of 4 m, the middle one counts 4 + 2
    // = 6 and the first 4 + 3 = 7.
    return WheeledVehicle::Length() + (trailer ? trailer->Length() / 2.0f : 0.0f);
}

/// Whether `vehicle` is this one or tows it, however many others are in between.
bool Automobile::IsInTrainOf(const WheeledVehicle& vehicle) const
{
    return &vehicle == this || (AttachedTo() && AttachedTo()->IsInTrainOf(vehicle));
}

void Automobile::AttachTrailer(WheeledVehicle& trailer)
{
    // Towing its own tractor would close a ring, in which this check and Length() could recurse
    // without end.
    if (IsInTrainOf(trailer))
        return;

    if (m_TruckSaddle) {
        if (auto* hookup = trailer.Object().GetComponentInTree<Hookup>())
            m_TruckSaddle->Attach(*hookup);
    } else if (auto* car = dynamic_cast<Automobile*>(&trailer)) {
        // The old tow is destroyed before the new one is built; assignment alone would have both
        // exist for a moment.
        DetachTrailer();
        car->LeaveTractor();
        m_VehicleTowing = std::make_unique<VehicleTowing>(*this, *car);
    }
}

void Automobile::DetachTrailer()
{
    if (m_TruckSaddle)
        m_TruckSaddle->Detach();
    m_VehicleTowing.reset();
}

void Automobile::OnReceiveDriveSync(const Network::DriveSyncData& lastSyncData, const Network::DriveSyncData& syncData)
{
    WheeledVehicle::OnReceiveDriveSync(lastSyncData, syncData);
    if (syncData.TrailerID == 0) {
        DetachTrailer();
        return;
    }

    auto* trailer = Pools::Vehicles().Get<WheeledVehicle>(syncData.TrailerID);
    // A vehicle that is not in the pool leaves the present trailer as it is, and a later sync can
    // still attach it. The comparison keeps repeated syncs from building the tow anew.
    if (trailer && trailer != Trailer())
        AttachTrailer(*trailer);
}

} // namespace Quarro::Vehicles::Controllers
