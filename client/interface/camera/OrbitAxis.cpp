#include "client/interface/camera/OrbitAxis.h"

#include "engine/base/Math.h"

namespace Quarro {
namespace {

/// Degrees for one unit of input in one frame at the default frame rate. Taking it as a rate keeps the mouse as
/// sensitive at any other.
constexpr float Gain = 0.05f;
constexpr float GainFramesPerSecond = 30.0f;

/// The time in which all but a hundredth of a change of speed is made.
constexpr float AccelerationSeconds = 0.5f;
constexpr float DecelerationSeconds = 0.1f;
constexpr float Remainder = 0.01f;

constexpr float RecenteringSeconds = 0.5f;

} // namespace

void OrbitAxis::SetValue(float degrees)
{
    m_Value = Confine(Math::DeltaAngle(0.0f, degrees));
    m_TurnRate = m_RecenteringRate = 0.0f;
}

void OrbitAxis::Turn(float input, float deltaSeconds)
{
    const float wanted = input * Gain * GainFramesPerSecond;
    const float seconds = std::abs(wanted) < std::abs(m_TurnRate) ? DecelerationSeconds : AccelerationSeconds;
    m_TurnRate = Math::Lerp(wanted, m_TurnRate, std::pow(Remainder, deltaSeconds / seconds));
    m_Value = Confine(m_Value + m_TurnRate * deltaSeconds);
}

void OrbitAxis::Recenter(float degrees, float deltaSeconds)
{
    const float nearest = m_Value + Math::DeltaAngle(m_Value, degrees);
    m_Value = Confine(Math::SmoothDamp(m_Value, nearest, m_RecenteringRate, RecenteringSeconds, deltaSeconds));
}

float OrbitAxis::Confine(float degrees) const
{
    return m_Wraps ? Math::DeltaAngle(0.0f, degrees) : Math::Clamp(degrees, -m_Limit, m_Limit);
}

} // namespace Quarro
