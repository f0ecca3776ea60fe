/*
 * Works out two figures from the settings: the place of the anti-aliasing level among its steps,
 * and a load score that grows with the frame rate.
 */
#include "client/core/settings/SettingValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quarro {

int SettingValues::AntiAliasingIndex() const
{
    const auto* const step = std::ranges::find(AntiAliasingSteps, AntiAliasing);
    return step == AntiAliasingSteps.end() ? -1 : static_cast<int>(step - AntiAliasingSteps.begin());
}

int SettingValues::Capacity() const
{
    constexpr int BaseFrameRate = 30;
    // Whole division: 30 to 59 frames count once, 60 twice, and fewer than 30 make the score 0.
    // The initial values give (4 + 10 + 1 + 3 + 0 + 3) * 1 = 21.
    const int frameRateFactor = FrameRate / BaseFrameRate;

    // The page may have sent anything, so the sum is taken where it cannot overflow.
    const double load = static_cast<double>(std::nearbyint(DrawDistance / MaxDrawDistance * 10.0f)) +
                        std::nearbyint(Resolution * 10.0f) + TexturesQuality + 3.0 * ShadowsQuality +
                        5.0 * AntiAliasing + (PostProcessing ? 3.0 : 0.0);
    constexpr double Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::fmin(std::fmax(load * frameRateFactor, -Highest), Highest));
}

} // namespace Quarro
