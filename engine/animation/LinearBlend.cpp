/*
 * Finds the thresholds around the parameter by binary search, which relies on their ascending
 * order, and weights the parts at the same indices.
 */
#include "engine/animation/LinearBlend.h"

#include <algorithm>
#include <utility>

namespace Quarro {

void LinearBlend::Add(ClipRef clip, float threshold)
{
    if (!clip)
        return;
    AddPart(std::move(clip), 0.0f);
    m_Thresholds.push_back(threshold);
    SetParameter(m_Parameter);
}

void LinearBlend::SetParameter(float parameter)
{
    if (!Math::IsFinite(parameter))
        return;
    m_Parameter = parameter;
    if (m_Thresholds.empty())
        return;

    const auto passed =
        static_cast<std::size_t>(std::ranges::upper_bound(m_Thresholds, parameter) - m_Thresholds.begin());
    const std::size_t below = passed == 0 ? 0 : passed - 1;
    const std::size_t above = std::min(passed, m_Thresholds.size() - 1);
    // With thresholds 0, 2 and 6, a parameter of 3 has passed two: below is 1, above is 2, and
    // share 0.25 gives weights 0, 0.75 and 0.25.
    const float share = Math::InverseLerp(m_Thresholds[below], m_Thresholds[above], parameter);
    for (Part& part : Parts())
        part.Weight = 0.0f;
    // Beyond the ends both indices name one part, so the shares are added, not assigned.
    Parts()[below].Weight += 1.0f - share;
    Parts()[above].Weight += share;
}

} // namespace Quarro
