/*
 * Sorts the keys once, when a curve is made, then finds the two around a time by binary search and
 * joins them with a cubic.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace Quarro {

Curve::Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys))
{
    // Stable, so keys that share a time keep their given order, and the value jumps there from the
    // first to the last.
    std::ranges::stable_sort(m_Keys, {}, &CurveKey::Time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float Curve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0.0f;

    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::Time);
    if (next == m_Keys.begin())
        return m_Keys.front().Value;
    if (next == m_Keys.end())
        return m_Keys.back().Value;

    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    // Above 0, because from is at or before the time and to is after it.
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;

    const float valueShare = t * t * (3.0f - 2.0f * t);
    // Adds the slopes and vanishes at both keys. From (0, 0) to (2, 4) with slopes of 2, time 0.5
    // gives t 0.25, a value part of 0.625 and a bend part of 0.375: 1 in all.
    const float bend = t * rest * (from.OutTangent * rest - to.InTangent * t);
    return from.Value + (to.Value - from.Value) * valueShare + bend * span;
}

} // namespace Quarro
