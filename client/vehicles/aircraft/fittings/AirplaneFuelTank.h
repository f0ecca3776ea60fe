#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro::Skyvane {

/// A tank that a model may carry. No engine draws on it.
class AirplaneFuelTank final : public Component {
public:
    static constexpr float DefaultCapacity = 26.0f;
    static constexpr float DefaultBurnRate = 6.1f;

    float fuelCapacity = DefaultCapacity;
    /// Per hour at full throttle.
    float fuelBurnRate = DefaultBurnRate;

    float CurrentFuel() const { return m_CurrentFuel; }
    /// 0 to 1, as of the last `UpdateFuel`.
    float NormalizedFuel() const { return m_NormalizedFuel; }

    void InitFuel() { m_CurrentFuel = fuelCapacity; }
    void AddFuel(float fuelAmount) { m_CurrentFuel = Math::Clamp(m_CurrentFuel + fuelAmount, 0.0f, fuelCapacity); }
    /// Burns one step's worth.
    void UpdateFuel(float throttle);

private:
    float m_CurrentFuel = 0.0f;
    float m_NormalizedFuel = 0.0f;
};

} // namespace Quarro::Skyvane
