#pragma once

namespace Quarro::Vehicles {

class Transmission;

/// Passes torque between the engine and the transmission, up to what it can hold.
class Clutch {
public:
    explicit Clutch(Vehicles::Transmission& transmission) : m_Transmission(transmission) {}

    Vehicles::Transmission& Transmission() const { return m_Transmission; }

    void SetInertia(float inertia);
    /// The power is in kilowatts.
    void UpdateSlipTorque(float peakRPM, float peakPower);

    /// The inertia and the speed of everything behind the engine, as the engine feels them.
    float QueryInertia() const;
    float QueryAngularVelocity(float engineAngularVelocity) const;
    /// Returns the torque that comes back to the engine.
    float Update(float torque, float deltaTime);

private:
    Vehicles::Transmission& m_Transmission;
    float m_Inertia = 0.1f;
    float m_SlipTorque = 0.0f;
};

} // namespace Quarro::Vehicles
