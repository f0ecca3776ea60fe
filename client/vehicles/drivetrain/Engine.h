#pragma once

#include "engine/base/Event.h"

namespace Quarro::Vehicles {

class Clutch;

/// Turns throttle into torque for the clutch, and integrates its own speed from what comes back.
/// Radians per second, kilowatts, newton-metres and kg·m². `Update` runs inside the vehicle's physics job.
class Engine {
public:
    explicit Engine(Clutch& clutch) : m_Clutch(clutch) {}

    /// Raised inside the job, on a worker thread.
    Event<> OnRevLimiterActivate;

    int MaxEngineRPM() const { return m_MaxEngineRPM; }
    /// The engine's speed as a share of the red line, 0 to 1.
    float Load() const { return m_PercentRPM; }
    bool RevLimiterActive() const { return m_RevLimiterActive; }
    float ThrottlePosition() const { return m_ThrottlePosition; }

    /// Also drops the engine to idle.
    void SetMaximumRPM(int rpm);
    void SetPower(float power);
    void SetInertia(float inertia);

    void Update(float deltaTime, float throttle);

    /// At full throttle the power rises in line with the speed, which is a constant torque; with none the engine
    /// brakes.
    static float CalculateGeneratedTorque(float angularVelocity, float percentRPM, float throttle, float maxPower,
                                          bool revLimiter);
    static float PowerToTorque(float angularVelocity, float powerInKW);

private:
    struct Torques {
        float Generated;
        /// What it takes to bring the engine to the speed that it would share with the drivetrain.
        float Reaction;
        float TotalInertia;
    };

    static constexpr float m_LossPercent = 0.35f;
    static constexpr float m_RevLimiterCutoffDuration = 0.03f;

    Torques CalculateTorque(float deltaTime) const;
    void CalculateAngularVelocity(const Torques& torques, float returnedTorque, float deltaTime);
    void UpdateRevLimiter(float deltaTime);

    Clutch& m_Clutch;
    float m_MaxPower = 600.0f;
    float m_Inertia = 0.15f;
    int m_IdleEngineRPM = 0;
    int m_MaxEngineRPM = 0;
    float m_AngularVelocity = 0.0f;
    float m_RevLimiterAngularVelocity = 0.0f;
    float m_IdleAngularVelocity = 0.0f;
    float m_ThrottlePosition = 0.0f;
    float m_PercentRPM = 0.0f;
    bool m_RevLimiterActive = false;
    float m_RevLimiterTime = 0.0f;
};

} // namespace Quarro::Vehicles
