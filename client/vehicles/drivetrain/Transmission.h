#pragma once

#include <vector>

namespace Quarro::Vehicles {

class WheeledVehiclePhysics;

/// An automatic gearbox between the clutch and the drive wheels.
/// The queries and `Update` run inside the vehicle's physics job, everything else on the main thread.
class Transmission {
public:
    static constexpr int Reverse = -1;
    static constexpr int Neutral = 0;

    explicit Transmission(WheeledVehiclePhysics& physics) : m_Physics(physics) {}

    /// Forward gears count from 1.
    int Gear() const { return m_GearIndex - 1; }
    /// Turns of the engine for one of the wheels: 0 in neutral and negative in reverse.
    float GearRatio() const { return m_TotalGearRatio; }
    /// The throttle is cut for a moment after each shift up.
    bool IsGearChanging() const;

    /// Spreads so many forward gears, at least two, over the vehicle's top speed.
    void SetupGears(int gears);
    void SetInertia(float inertia) { m_Inertia = inertia; }
    void OnUpdateMaximumRPM(int rpm);

    float QueryInertia() const;
    float QueryAngularVelocity(float engineAngularVelocity) const;
    /// Shares the torque out to the tyres of every wheel, and returns what they give back.
    float Update(float torque, float inertia, float deltaTime);

    /// Chooses the gear from the pedals and the speed.
    void GearBox();
    void ChangeGear(int gear);
    /// How fast the engine would turn if no wheel slipped.
    float CalculateNoSlipRPM() const;

    /// Reverse, neutral, then the forward gears from 4 down to 1.
    static std::vector<float> GearRatios(int forwardGears);

private:
    static constexpr float m_GearShiftingDelay = 0.35f;

    int ForwardGears() const { return static_cast<int>(m_GearRatios.size()) - 2; }
    void Engage(int gear);
    void ShiftForwardGears();

    WheeledVehiclePhysics& m_Physics;
    float m_Inertia = 0.05f;
    /// In real time.
    double m_GearChangeEnd = 0.0;
    float m_TotalGearRatio = 0.0f;
    float m_FinalGearRatio = 2.0f;
    std::vector<float> m_GearRatios = GearRatios(2);
    int m_GearIndex = 1;
    float m_MaxEngineRPM = 0.0f;
    float m_UpShiftRPM = 0.0f;
    float m_DownShiftRPM = 0.0f;
};

} // namespace Quarro::Vehicles
