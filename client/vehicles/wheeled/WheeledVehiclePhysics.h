#pragma once

#include "client/vehicles/TransformCache.h"
#include "client/vehicles/drivetrain/Clutch.h"
#include "client/vehicles/drivetrain/Engine.h"
#include "client/vehicles/drivetrain/Transmission.h"
#include "client/vehicles/handling/CommonVehicleHandling.h"
#include "client/vehicles/wheeled/VehicleFrame.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Quarro {
class RigidBody;
}

namespace Quarro::Vehicles {

class WheelPhysics;

/// One metre per second.
inline constexpr float KilometresPerHour = 3.6f;

/// What moves anything that rolls on wheels: steering, the share-out of drive and brakes, the speed limit, the air, and
/// sleep. Speeds are km/h and angles degrees. A balance is the front's share, 0.5 being even.
///
/// `WheeledVehiclePhysicsSystem` runs its three stages in each step. The middle one is a job: it reads only what the
/// first has cached, and writes only to this vehicle, its wheels and its drivetrain.
class WheeledVehiclePhysics final : public Component {
public:
    /// They live below the vehicle's object, and as long.
    std::vector<WheelPhysics*> Wheels;
    /// Open doors and the like, which sleep and wake with the vehicle.
    std::vector<Handle<RigidBody>> AttachedBodies;

    /// From the rear axle at 0 to the front one at 1, and metres above the wheels' centres.
    float CenterOfMassPosition = 0.556f;
    float CenterOfMassHeightOffset = 0.0f;
    float MaxSpeedForward = 180.0f;
    float MaxSpeedReverse = 50.0f;
    float TireFriction = 2.5f;
    float RollingResistance = 0.05f;
    float AntiRoll = 0.4f;
    float MaxSteerAngle = 35.0f;
    float AeroDrag = 0.2f;
    float AeroDownforce = 1.5f;
    float DriveBalance = 0.5f;
    float BrakeBalance = 0.5f;
    float TireFrictionBalance = 0.5f;
    float AeroBalance = 0.45f;
    float HandlingBias = 0.5f;
    float CorneringStiffness = 0.0f;
    /// Torques at a wheel, in newton-metres.
    float MaxBrakeForce = 3000.0f;
    float MaxHandBrakeForce = 5000.0f;
    bool TractionControl = false;
    bool BrakeAssist = true;
    bool SteeringLimit = true;
    float SteeringLimitRatio = 0.65f;
    bool SteeringAssist = false;
    float SteeringAssistRatio = 0.5f;
    /// Of ground that has no material.
    float DefaultGroundGrip = 1.0f;
    float DefaultGroundDrag = 0.0f;

    /// -1 to 1; the throttle is negative in reverse.
    float SteerInput = 0.0f;
    float ThrottleInput = 0.0f;
    /// 0 to 1.
    float BrakeInput = 0.0f;
    float HandBrakeInput = 0.0f;

    /// Off while the network moves the vehicle.
    bool UseForce = true;
    bool AllowedSleep = true;

    /// At the end of each of the three stages. The second is raised on a worker, and the third only while awake.
    Event<> OnCacheData;
    Event<float> OnUpdateJob;
    Event<> OnUpdateMainThread;

    /// Once, when the wheels are in place.
    void Setup(bool useEngine);

    /// Along the vehicle's forward axis.
    float Speed() const { return m_Speed; }
    float SteerAngle() const { return m_SteerAngle; }
    /// Both are null on a trailer.
    Vehicles::Transmission* Transmission() const { return m_Drivetrain ? &m_Drivetrain->Transmission : nullptr; }
    Vehicles::Engine* Engine() const { return m_Drivetrain ? &m_Drivetrain->Engine : nullptr; }
    const std::vector<WheelPhysics*>& DriveWheels() const { return m_DriveWheels; }
    const Vehicles::VehicleFrame& VehicleFrame() const { return m_VehicleFrame; }
    bool IsGasPressing() const;
    bool IsSleeping() const { return !m_IsActive; }
    /// With every wheel.
    bool IsGrounded() const;

    /// Also shares the mass out over the wheels, by their nearness to the centre of mass.
    void SetMass(float mass);
    /// The body's, as a solid box.
    void SetInertia(Vec3 dimensions);
    /// The engine's.
    void SetInertia(float inertia);
    void SetTraction(float multiplier);
    void SetDriveType(DriveType type);
    void SetMaxSpeed(float speed);
    void SetupGears(int gears);
    void SetCenterOfMass(float length, float height);
    float GetWheelForceDistance(const WheelPhysics& wheel) const;
    void UpdateWheelsForceDistance();

    void CacheData();
    void UpdatePhysicsJob(float deltaTime, float gravity);
    void UpdatePhysicsMainThread(double time);

    /// Drives or brakes one wheel. Called inside the job, by the transmission when there is one.
    void ComputeTireForces(WheelPhysics& wheel, float torque, float inertia, float deltaTime) const;
    /// The speed limiter: beyond the top speed it pushes back, with all of `maxForce` at twice that speed.
    float ComputeDriveForce(float demandedForce, float maxForce) const;

    /// What one axle gains the other loses.
    static float GetBalancedValue(float value, float bias, float positionRatio);
    /// The favoured axle keeps the whole value and the other loses.
    static float GetRampBalancedValue(float value, float bias, float positionRatio);
    static float ComputeCombinedSlip(Vec2 tireSlip, float slipAngle);
    static Vec3 CalculateInertia(Vec3 dimensions, float mass);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Drivetrain {
        explicit Drivetrain(WheeledVehiclePhysics& physics) : Transmission(physics) {}

        Vehicles::Transmission Transmission;
        Vehicles::Clutch Clutch{Transmission};
        Vehicles::Engine Engine{Clutch};
    };

    Vec3 LocalPositionOf(const WheelPhysics& wheel) const;
    void ClampInputs();
    void ComputeSpeed();
    void ComputeSteerAngle();
    float ChooseTorque(WheelPhysics& wheel, float driveTorque) const;
    float BrakeInputOf(const WheelPhysics& wheel) const;
    void ComputeWheelLoads(float gravity);
    void ComputeForces();
    void UpdateSleep(double now);
    bool IsBusy() const;
    void SetAwake(bool isAwake);

    Handle<RigidBody> m_Body;
    Subscription m_Collisions;
    std::unique_ptr<Drivetrain> m_Drivetrain;
    std::vector<WheelPhysics*> m_DriveWheels;
    Vehicles::VehicleFrame m_VehicleFrame;
    float m_Mass = 0.0f;
    Vec3 m_CenterOfMass;

    bool m_IsActive = true;
    double m_LastActiveTime = 0.0;
    TransformCache m_TransformCache;
    Vec3 m_Velocity;
    float m_Speed = 0.0f;
    /// From the forward axis to the motion, positive to the right.
    float m_SpeedAngle = 0.0f;
    float m_SteerAngle = 0.0f;
    Vec3 m_DragForce;
    Vec3 m_LoadForce;
    Vec3 m_AeroForcePoint;
};

} // namespace Quarro::Vehicles
