#pragma once

namespace Quarro {

/// One angle of the follow camera, in degrees, as look input turns it and recentring brings it back.
class OrbitAxis {
public:
    /// It goes all the way round, from -180 to 180.
    static OrbitAxis Yaw() { return {180.0f, true}; }
    static OrbitAxis Pitch() { return {70.0f, false}; }

    float Value() const { return m_Value; }
    /// Also stops it.
    void SetValue(float degrees);

    /// `input` is the look action's value on this axis.
    void Turn(float input, float deltaSeconds);
    void Recenter(float degrees, float deltaSeconds);
    void StopRecentering() { m_RecenteringRate = 0.0f; }

private:
    OrbitAxis(float limit, bool wraps) : m_Limit(limit), m_Wraps(wraps) {}

    float Confine(float degrees) const;

    float m_Limit;
    bool m_Wraps;
    float m_Value = 0.0f;
    /// Both in degrees a second.
    float m_TurnRate = 0.0f;
    float m_RecenteringRate = 0.0f;
};

} // namespace Quarro
