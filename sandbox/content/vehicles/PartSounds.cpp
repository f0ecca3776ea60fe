/*
 * Synthesizes the noises of doors, trailer couplings and a rolling bicycle from filtered noise,
 * sweeps and tones. Small helpers each make one normalized strike or hiss, and AddPartSounds
 * layers them with a gain and a delay in seconds.
 */
#include "sandbox/content/vehicles/PartSounds.h"

#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Sound.h"

namespace Quarro::Sandbox {
namespace {

/// A small piece of steel snapping into place.
Sound Latch(float frequency)
{
    return Sound::Noise(0.08f, 3).BandPass(frequency, 6.0f).Decay(0.012f).Normalize();
}

/// A panel or a frame taking a blow.
Sound Thud(float frequency, float ringSeconds)
{
    // The length follows the ring, so a ring of 0.06 s makes a thud of 0.36 s.
    const float length = 6.0f * ringSeconds;
    return Sound::Sweep(length, frequency, frequency * 0.55f)
        .Mix(Sound::Noise(length, 5).LowPass(frequency * 5.0f).Normalize(), 0.7f)
        .Decay(ringSeconds)
        .Fade(0.002f, 0.02f)
        .Normalize();
}

/// Heavy steel rings at frequencies that are no multiples of each other.
Sound Clank(float frequency)
{
    Sound clank = Thud(70.0f, 0.08f);
    // Higher partials are quieter and die away sooner: the one at 3.72 has a gain of 0.11 and a
    // decay of 0.032 s.
    for (const float partial : {1.0f, 1.59f, 2.31f, 3.72f})
        clank.Mix(Sound::Tone(0.6f, frequency * partial).Decay(0.12f / partial), 0.4f / partial);
    return clank.Mix(Latch(1900.0f), 0.5f);
}

Sound AirHiss(float seconds)
{
    return Sound::Noise(seconds, 9).BandPass(3800.0f, 1.2f).Decay(seconds / 3.0f).Fade(0.02f, 0.1f).Normalize();
}

/// Narrow tyres on tarmac, and the ticking of the hub.
Sound Rolling()
{
    constexpr float Seconds = 2.0f;
    constexpr float Overlap = 0.2f;
    constexpr int Ticks = 48;
    // The extra 0.2 s is what Loop uses up to join the end to the start.
    Sound rolling = Sound::Noise(Seconds + Overlap, 11).BandPass(900.0f, 0.8f).Loop(Overlap).Normalize(0.5f);
    const Sound tick = Sound::Noise(0.03f, 3).BandPass(5200.0f, 5.0f).Decay(0.004f).Normalize();
    // The 48 ticks are 1/24 s apart. The last starts at 1.958 s and ends before 2 s, and an even
    // count keeps strong and weak alternating across the loop.
    for (int i = 0; i < Ticks; ++i)
        rolling.Mix(tick, i % 2 == 0 ? 0.45f : 0.3f, Seconds * static_cast<float>(i) / Ticks);
    return rolling.Normalize(0.5f);
}

} // namespace

void AddPartSounds(ContentSet& content)
{
    const auto add = [&](const std::string& name, Sound sound, float peak) {
        content.AddSound("Assets/Sounds/Vehicle/Common/" + name, sound.Fade(0.001f, 0.03f).Normalize(peak));
    };
    add("DoorOpen.wav", Latch(2400.0f).Mix(Latch(1500.0f), 0.8f, 0.06f).Mix(Thud(150.0f, 0.03f), 0.45f, 0.07f), 0.55f);
    add("DoorClose.wav", Thud(95.0f, 0.06f).Mix(Latch(1700.0f), 0.35f, 0.015f), 0.85f);
    add("TrailerAttach.mp3", Clank(310.0f).Mix(Latch(1100.0f), 0.6f, 0.22f).Mix(AirHiss(0.35f), 0.15f, 0.4f), 0.8f);
    add("TrailerDetach.mp3", AirHiss(0.6f).Gain(0.35f).Mix(Clank(260.0f), 0.8f, 0.25f), 0.75f);
    // Doesn't go through `add`, whose fades would be heard as a dip at each repeat.
    content.AddSound("Assets/Sounds/Vehicle/Bicycle/Rolling.wav", Rolling());
}

} // namespace Quarro::Sandbox
