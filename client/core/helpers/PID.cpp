/*
 * Computes a control output from the last two measured values. Set the new value first, then ask
 * for the output once per step, because asking also advances the integral.
 */
#include "client/core/helpers/PID.h"

#include "engine/base/Math.h"

#include <utility>

namespace Quarro {

PID::PID(float gainProportional, float gainIntegral, float gainDerivative, float outputMin, float outputMax)
    : GainProportional(gainProportional),
      GainIntegral(gainIntegral),
      GainDerivative(gainDerivative),
      m_MaxValue(outputMax),
      m_MinValue(outputMin)
{}

void PID::SetProcessVariable(float value)
{
    m_ProcessVariableLast = std::exchange(m_ProcessVariable, value);
}

float PID::ControlVariable(float timeSinceLastUpdate)
{
    const float error = SetPoint - m_ProcessVariable;
    // Clamping the stored sum keeps it from growing while the output is at its limit.
    IntegralTerm = Math::Clamp(IntegralTerm + GainIntegral * error * timeSinceLastUpdate, m_MinValue, m_MaxValue);

    // Subtracted, because the error falls as the value rises: from 2 to 3 in 0.5 s with a gain of
    // 0.1 damps by 0.2.
    const float damping = GainDerivative * (m_ProcessVariable - m_ProcessVariableLast) / timeSinceLastUpdate;
    return Math::Clamp(IntegralTerm + GainProportional * error - damping, m_MinValue, m_MaxValue);
}

} // namespace Quarro
