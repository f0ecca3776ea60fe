/*
 * Turns a distance along a closed path into a point, by finding the stretch it falls on and
 * blending the two corners.
 */
#include "sandbox/server/Route.h"

#include <algorithm>

namespace Quarro::Sandbox::Server {

Route::Route(std::vector<Vec3> corners) : m_Corners(std::move(corners)), m_Distances{0.0f}
{
    m_Corners.push_back(m_Corners.front());
    for (std::size_t index = 1; index < m_Corners.size(); ++index)
        m_Distances.push_back(m_Distances.back() + glm::distance(m_Corners[index - 1], m_Corners[index]));
}

Vec3 Route::At(float distance) const
{
    distance = Math::Repeat(distance, Length());
    // On a square of side 10, a distance of 25 finds 30 at index 3 and lands midway between
    // corners 2 and 3. The last entry is left out of the search, so `next` never runs past it.
    const auto next = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
    const auto index = static_cast<std::size_t>(next - m_Distances.begin());
    const float share = Math::InverseLerp(m_Distances[index - 1], m_Distances[index], distance);
    return Math::Lerp(m_Corners[index - 1], m_Corners[index], share);
}

Vec3 Route::RoundedAt(float distance, float radius) const
{
    // The mean of a stretch of the route: straight where the route is, a parabola round each corner.
    constexpr int SamplesEachWay = 6;
    const Vec3 middle = At(distance);
    Vec3 pull;
    // Offsets are summed, not positions, which keeps the numbers small and the rounding error with
    // them.
    for (int sample = -SamplesEachWay; sample <= SamplesEachWay; ++sample)
        pull += At(distance + radius * static_cast<float>(sample) / SamplesEachWay) - middle;
    return middle + pull / (2.0f * SamplesEachWay + 1.0f);
}

} // namespace Quarro::Sandbox::Server
