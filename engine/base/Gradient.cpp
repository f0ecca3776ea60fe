/*
 * Finds the keys on either side of a time by binary search, which relies on the constructor's
 * sort, and blends their colours.
 */
#include "engine/base/Gradient.h"

#include <algorithm>

namespace Quarro {

Gradient::Gradient(std::initializer_list<GradientKey> keys) : Gradient(std::vector<GradientKey>(keys)) {}

Gradient::Gradient(std::vector<GradientKey> keys) : m_Keys(std::move(keys))
{
    // Keys at the same time keep their given order, which makes a hard edge there.
    std::ranges::stable_sort(m_Keys, {}, &GradientKey::Time);
}

Color Gradient::Evaluate(float time) const
{
    if (m_Keys.empty())
        return Colors::White;

    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &GradientKey::Time);
    if (next == m_Keys.begin())
        return m_Keys.front().Value;
    if (next == m_Keys.end())
        return m_Keys.back().Value;

    const GradientKey& from = *(next - 1);
    // The two times differ, as next is strictly later than the time asked for.
    return Math::Lerp(from.Value, next->Value, Math::InverseLerp(from.Time, next->Time, time));
}

} // namespace Quarro
