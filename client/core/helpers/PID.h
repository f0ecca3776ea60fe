#pragma once

namespace Quarro {

/// A PID controller whose output and integral stay within limits. The derivative acts on the measured value, so moving
/// the set point gives no kick.
class PID {
public:
    PID(float gainProportional, float gainIntegral, float gainDerivative, float outputMin, float outputMax);

    float GainProportional;
    float GainIntegral;
    float GainDerivative;
    float IntegralTerm = 0.0f;
    float SetPoint = 0.0f;

    float ProcessVariable() const { return m_ProcessVariable; }
    float ProcessVariableLast() const { return m_ProcessVariableLast; }
    /// The measured value; give it once per step.
    void SetProcessVariable(float value);

    /// The output, after a step of more than 0 seconds.
    float ControlVariable(float timeSinceLastUpdate);

private:
    float m_MaxValue;
    float m_MinValue;
    float m_ProcessVariable = 0.0f;
    float m_ProcessVariableLast = 0.0f;
};

} // namespace Quarro
