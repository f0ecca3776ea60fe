#pragma once

#include "engine/base/Color.h"

#include <initializer_list>
#include <vector>

namespace Quarro {

struct GradientKey {
    float Time = 0.0f;
    Color Value;
};

/// Colours blended linearly between keys, held at the end colours outside them.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);
    explicit Gradient(std::vector<GradientKey> keys);

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> m_Keys;
};

} // namespace Quarro
