#pragma once

#include <initializer_list>
#include <vector>

namespace Quarro {

struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f; ///< Slopes, in value per unit of time.
    float OutTangent = 0.0f;
};

/// Cubic Hermite interpolation between keys, held at the end values outside them. Any thread may evaluate it.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return m_Keys; }

private:
    std::vector<CurveKey> m_Keys;
};

} // namespace Quarro
