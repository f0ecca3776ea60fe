#include "sandbox/content/vehicles/BoatSound.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Quarro::Sandbox {

namespace {

constexpr float Seconds = 2.0f;
constexpr float Overlap = 0.25f;
/// Firings per second. Whole cycles of all cylinders fit into both the loop and its overlap.
constexpr float FiringRate = 64.0f;

/// Each firing is a puff that rings in the exhaust. No two cylinders are equally strong, which makes the burble.
float Exhaust(float time)
{
    constexpr std::array Cylinders{1.0f, 0.62f, 0.85f, 0.5f};
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;

    const float firing = std::floor(time * FiringRate);
    const float age = time - firing / FiringRate;
    const float ring = std::sin(Turn * 128.0f * age) + 0.45f * std::sin(Turn * 320.0f * age);
    return Cylinders[static_cast<std::size_t>(firing) % Cylinders.size()] * ring * std::exp(-age * 150.0f);
}

} // namespace

Sound BoatEngineSound()
{
    constexpr float Length = Seconds + Overlap;
    const auto withFirings = [](float time) { return 0.4f + std::abs(Exhaust(time)); };
    const Sound bubbles = Sound::Noise(Length, 15).BandPass(520.0f, 1.5f).Envelope(withFirings).Normalize();
    const Sound wash = Sound::Noise(Length, 16).HighPass(700.0f).LowPass(2400.0f).Normalize();
    return Sound::Generate(Length, Exhaust)
        .Saturate(1.6f)
        .LowPass(1100.0f)
        .Normalize()
        .Mix(bubbles, 0.3f)
        .Mix(wash, 0.1f)
        .Loop(Overlap)
        .Normalize(0.7f);
}

} // namespace Quarro::Sandbox
