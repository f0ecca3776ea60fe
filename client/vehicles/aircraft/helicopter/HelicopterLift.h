#pragma once

namespace Quarro::Vehicles {

/// A helicopter's rotor as one force, which eases towards what the engine, the ground and the pilot ask for.
/// Newtons and seconds. It needs no scene.
class HelicopterLift {
public:
    struct Conditions {
        bool IsEngineRunning = false;
        bool IsOnSurface = false;
        /// -1 to sink, 1 to climb.
        float LiftInput = 0.0f;
        /// Metres per second, upwards.
        float ClimbRate = 0.0f;
    };

    /// How far the lift goes above the weight to climb, and below it to sink.
    float AdditionalLiftThrust = 10000.0f;
    float takeOffTime = 5.0f;
    float acceleratingTime = 5.0f;
    float decelerationTime = 1.0f;

    /// Fits the lift's targets to a mass in kilograms and to `AdditionalLiftThrust`.
    void Carry(float mass);
    void Step(const Conditions& conditions, float deltaSeconds);

    float CurrentLift() const { return m_CurrentLift; }
    /// The lift of a full climb.
    float ExcessLift() const { return m_ExcessLift; }
    /// 0 to 1.
    float RotorSpeed() const { return m_RotorSpeed; }

private:
    void StepOnSurface(float liftInput, float deltaSeconds);
    void StepInAir(const Conditions& conditions, float deltaSeconds);
    void EaseRotor(float target, float smoothSeconds, float deltaSeconds);
    void EaseLift(float target, float smoothSeconds, float deltaSeconds);
    bool IsAwayFrom(float target) const;

    float m_WeightLift = 0.0f;
    float m_ExcessLift = 0.0f;
    float m_LessLift = 0.0f;
    float m_CurrentLift = 0.0f;
    float m_LiftRate = 0.0f;
    float m_RotorSpeed = 0.0f;
    float m_RotorRate = 0.0f;
};

} // namespace Quarro::Vehicles
