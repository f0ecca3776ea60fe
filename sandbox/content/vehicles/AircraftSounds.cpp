#include "sandbox/content/vehicles/AircraftSounds.h"

#include "engine/base/Math.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Sound.h"

namespace Quarro::Sandbox {
namespace {

// Every frequency here fits a whole number of cycles into the loop, so that only the noise needs blending.
constexpr float LoopSeconds = 2.0f;
constexpr float OverlapSeconds = 0.25f;
constexpr float Seconds = LoopSeconds + OverlapSeconds;

/// A gain that swells sharply and dies away `rate` times a second, down to `floor`.
std::function<float(float)> Beats(float rate, float floor)
{
    return [=](float time) {
        const float phase = Math::Repeat(time * rate, 1.0f);
        return floor + (1.0f - floor) * std::min(phase / 0.06f, 1.0f) * std::exp(-5.0f * phase);
    };
}

/// A tone with overtones that fall off as a reed's do.
Sound Drone(float frequency, int overtones)
{
    Sound drone(Seconds);
    for (int partial = 1; partial <= overtones; ++partial)
        drone.Mix(Sound::Tone(Seconds, frequency * static_cast<float>(partial)), 1.0f / static_cast<float>(partial));
    return drone.Normalize();
}

Sound Rotor()
{
    constexpr float BladeRate = 11.0f;
    return Sound::Noise(Seconds, 21)
        .LowPass(520.0f)
        .Normalize()
        .Mix(Drone(6.0f * BladeRate, 3), 0.55f)
        .Envelope(Beats(BladeRate, 0.12f))
        .Mix(Sound::Noise(Seconds, 22).BandPass(1500.0f, 0.8f).Normalize(), 0.06f)
        .Mix(Sound::Tone(Seconds, 1320.0f), 0.012f);
}

Sound PistonEngine()
{
    constexpr float FiringRate = 74.0f;
    const Sound exhaust = Sound::Noise(Seconds, 23).LowPass(1100.0f).Normalize().Envelope(Beats(FiringRate, 0.15f));
    // The propeller runs slightly out of step with the cylinders, which makes the two throb.
    return Drone(FiringRate, 9).Mix(Drone(112.0f, 4), 0.35f).Mix(exhaust, 0.7f).LowPass(1600.0f);
}

} // namespace

void AddAircraftSounds(ContentSet& content)
{
    content.AddSound("Assets/Sounds/Vehicle/98/Engine.wav", Rotor().Loop(OverlapSeconds).Normalize(0.9f));
    content.AddSound("Assets/Sounds/Vehicle/132/Idle.wav", PistonEngine().Loop(OverlapSeconds).Normalize(0.6f));
}

} // namespace Quarro::Sandbox
