#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Quarro::Sandbox::Server {

/// A closed round through some corners, for a bot to follow. Distances are metres from the first corner, and wrap.
class Route {
public:
    /// At least two corners that differ.
    explicit Route(std::vector<Vec3> corners);

    float Length() const { return m_Distances.back(); }
    Vec3 At(float distance) const;
    /// With every corner cut in a curve that begins `radius` before it. Progress slows in the curve, as anyone's does.
    Vec3 RoundedAt(float distance, float radius) const;

private:
    /// The first corner is repeated at the end of both.
    std::vector<Vec3> m_Corners;
    std::vector<float> m_Distances;
};

} // namespace Quarro::Sandbox::Server
