#pragma once

#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"

namespace Quarro::Vehicles {
class VehicleLights;
class EngineSound;
} // namespace Quarro::Vehicles

namespace Quarro::Vehicles::Controllers {

class Automobile;

/// The base of everything that rolls on ray-cast wheels. It turns the handling into the settings of its physics, and
/// leaves its motion to the network while another player drives it, or to the coupling while it is towed.
class WheeledVehicle : public BaseVehicle {
public:
    WheeledVehiclePhysics& Physics() const { return *m_Physics; }
    VehicleLights& Lights() const;
    /// Null for a vehicle without an engine.
    Vehicles::EngineSound* EngineSound() const;
    bool IsBrake() const { return Physics().BrakeInput > 0.0f || Physics().HandBrakeInput > 0.0f; }
    float SteerAngle() const override { return Physics().SteerAngle(); }
    float MaxSteerAngle() const override { return Physics().MaxSteerAngle; }

    /// The vehicle that tows this one. The couplings set it.
    Automobile* AttachedTo() const;
    void SetAttachedTo(Automobile* tractor);
    /// Uncouples from that vehicle, if there is one.
    void LeaveTractor() const;

    void OnReceiveDriveSync(const Network::DriveSyncData& lastSyncData,
                            const Network::DriveSyncData& syncData) override;
    void OnReceiveUnoccupiedSync(const Network::UnoccupiedSyncData& syncData) override;
    void OnReceiveTrailerSync(const Network::TrailerSyncData& syncData);
    /// For the vehicle that the local player tows. Without `force` it sends only a change.
    void SendTrailerSyncData(bool force);
    static bool IsSyncDataEquals(const Network::TrailerSyncData& first, const Network::TrailerSyncData& second);

    void UpdateJob(float deltaTime) override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component) override;
    void OnUpdateMainThread() override;
    void OnHandlingsUpdate() override;
    void SendUnoccupiedSyncData() override;
    void UpdateNetworkRotation() override;

    // For cars and quads.
    void GiveRearWheelsHandBrake() const;
    /// Limits reversing to about that share of the top speed, and never lets the front grip more than the rear.
    void TameForFourWheels(float reverseShare) const;

private:
    void SetUpDrivetrain() const;
    void SetUpTiresAndBrakes() const;
    void SetUpSprings() const;
    float SuspensionTravel() const;

    /// Switches gravity and the wheels' forces off until the driver's records have stopped coming.
    void UpdateForceState();
    Routine PauseForces();
    void UseOwnForces(bool useForce) const;

    Handle<WheeledVehiclePhysics> m_Physics;
    Handle<VehicleLights> m_Lights;
    Handle<Vehicles::EngineSound> m_EngineSound;
    Handle<Automobile> m_AttachedTo;
    /// The last one sent or received.
    Network::TrailerSyncData m_LastTrailerSyncData;
    RoutineScope m_ForcePause;
};

} // namespace Quarro::Vehicles::Controllers
