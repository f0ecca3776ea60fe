#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/looks/LicensePlate.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"

#include <memory>

namespace Quarro::Vehicles {
class TruckSaddle;
class VehicleTowing;
} // namespace Quarro::Vehicles

namespace Quarro::Vehicles::Controllers {

/// A car or a truck. One with a saddle tows trailers; any other tows cars, on a bar.
class Automobile final : public WheeledVehicle, public ILicensePlate, public IEngine {
public:
    Automobile();
    ~Automobile() override;

    Vehicles::LicensePlate& LicensePlate() const override { return *m_LicensePlate; }
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override { m_EngineState = running; }

    /// `speed` is the strength of the spring that moves it. Nothing happens on a model without that lid.
    void SetBonnetOpened(bool opened, float speed) const;
    void SetBootOpened(bool opened, float speed) const;

    Vehicles::TruckSaddle* TruckSaddle() const;
    /// Whatever it tows.
    WheeledVehicle* Trailer() const;
    /// Nothing happens for a vehicle that it cannot tow, or that tows it in turn.
    void AttachTrailer(WheeledVehicle& trailer);
    void DetachTrailer();

    /// With half of what it tows.
    float Length() const override;

    void OnReceiveDriveSync(const Network::DriveSyncData& lastSyncData,
                            const Network::DriveSyncData& syncData) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component) override;
    void OnHandlingsUpdate() override;
    bool IsInTrainOf(const WheeledVehicle& vehicle) const;

    bool m_EngineState = false;
    Handle<Vehicles::LicensePlate> m_LicensePlate;
    Handle<Vehicles::TruckSaddle> m_TruckSaddle;
    std::unique_ptr<VehicleTowing> m_VehicleTowing;
};

} // namespace Quarro::Vehicles::Controllers
