/*
 * Turns a 2D parameter into clip weights. Each position shares its index with a part, and every
 * added clip or finite parameter redoes all the weights. One pass finds the nearest direction on
 * either side and a clip at the origin, then the weight is split among those three.
 */
#include "engine/animation/DirectionalBlend.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Quarro {

namespace {

constexpr float FullTurn = 2.0f * Math::Pi;

/// A clip, and how far round it lies from the parameter in radians.
struct Neighbour {
    std::size_t Index = 0;
    float Angle = Math::Infinity;
};

float AngleOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x);
}

} // namespace

void DirectionalBlend::Add(ClipRef clip, Vec2 position)
{
    if (!clip)
        return;
    AddPart(std::move(clip), 0.0f);
    m_Positions.push_back(position);
    SetParameter(m_Parameter);
}

void DirectionalBlend::SetParameter(Vec2 parameter)
{
    if (!Math::IsFinite(parameter))
        return;
    m_Parameter = parameter;

    std::optional<std::size_t> centre;
    Neighbour before;
    Neighbour after;
    for (std::size_t index = 0; index < m_Positions.size(); ++index) {
        Parts()[index].Weight = 0.0f;
        if (glm::length(m_Positions[index]) <= Math::TinyLength) {
            centre = index;
            continue;
        }
        // How far the clip lies in the direction of growing angle; the rest of the turn is its
        // distance the other way. A lone direction so becomes both neighbours, and gets both
        // shares below.
        const float ahead = Math::Repeat(AngleOf(m_Positions[index]) - AngleOf(parameter), FullTurn);
        if (ahead < after.Angle)
            after = {index, ahead};
        if (FullTurn - ahead < before.Angle)
            before = {index, FullTurn - ahead};
    }

    float outwards = 0.0f;
    if (Math::IsFinite(after.Angle)) {
        const float share = Math::InverseLerp(0.0f, before.Angle + after.Angle, before.Angle);
        const float reach =
            Math::Lerp(glm::length(m_Positions[before.Index]), glm::length(m_Positions[after.Index]), share);
        // With clips at (1, 0), (0, 1) and the origin, the parameter (0.5, 0.5) gives share 0.5,
        // reach 1 and outwards 0.71, so the weights are about 0.35, 0.35 and 0.29.
        outwards = centre ? std::min(glm::length(parameter) / reach, 1.0f) : 1.0f;
        Parts()[before.Index].Weight += outwards * (1.0f - share);
        Parts()[after.Index].Weight += outwards * share;
    }
    if (centre)
        Parts()[*centre].Weight = 1.0f - outwards;
}

} // namespace Quarro
