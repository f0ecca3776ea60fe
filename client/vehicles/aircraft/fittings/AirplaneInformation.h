#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Skyvane {

class AirplaneController;

/// The instruments of the aeroplane whose root object carries it, as of the last physics step.
class AirplaneInformation final : public Component {
public:
    static constexpr float metersToFeet = 3.28084f;

    /// Feet above the sea, and above the last ground that was found below.
    float MSL() const { return m_MeanSeaLevel; }
    float AGL() const { return m_AboveGroundLevel; }
    /// The mean of all engines.
    float RPM() const { return m_AverageRPM; }
    float MPH() const { return m_MilesPerHour; }
    float Knots() const { return m_Knots; }

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void UpdateInformation();
    float CalculateAvgRPM() const;

    Handle<AirplaneController> m_Controller;
    float m_MeanSeaLevel = 0.0f;
    float m_AboveGroundLevel = 0.0f;
    float m_AverageRPM = 0.0f;
    float m_MilesPerHour = 0.0f;
    float m_Knots = 0.0f;
};

} // namespace Quarro::Skyvane
