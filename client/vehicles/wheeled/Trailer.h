#pragma once

#include "client/vehicles/wheeled/WheeledVehicle.h"

namespace Quarro::Vehicles::Controllers {

/// A semi-trailer: no engine, and a hookup for a truck's saddle. While it is towed it sleeps only with its tractor.
class Trailer final : public WheeledVehicle {
public:
    void OnCreate() override;

private:
    void InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component) override;
    /// Inside the physics job, where the tractor's sleep does not change.
    void OnPhysicsUpdateJob() const;

    Subscription m_PhysicsJob;
};

} // namespace Quarro::Vehicles::Controllers
